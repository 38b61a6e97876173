#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "skins/SkinData.h"

// Holds the skin records for the whole Game scene.
class ControllerSkin : public Component {
public:
    static inline Ref<ControllerSkin> instance;
    std::vector<SkinDataPtr> skinsData;

    void Awake() override {
        if (!instance) instance = this;
    }
};
