#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class Text;

// The prompt panel of the tutorial round: keeps the holes passed and the course length on show.
class ControllerTutorial : public Component {
public:
    static inline Ref<ControllerTutorial> instance;
    Ref<Text> textTarget;

    void Awake() override;
    void checkTarget();
};
