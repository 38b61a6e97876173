#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class GameObject;

// Brings the consent window up with the scene; the window itself decides whether it stays.
class PrivacyWindowControl : public Component {
public:
    Ref<GameObject> PrivacyWindow;

    void Awake() override;
};
