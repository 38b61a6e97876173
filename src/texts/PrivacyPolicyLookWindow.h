#pragma once

#include "platform/runtime/Component.h"

// The policy view, which also carries the confirmation of a decline.
class PrivacyPolicyLookWindow : public Component {
public:
    enum class AppBehaviour : int { Quit = 0, Reload = 1 };

    AppBehaviour AppBehaviourAfterDenied = AppBehaviour::Quit;

    // The confirmed decline: the acceptance is taken back, then the game quits or starts over.
    void DeniedPolicy();
};
