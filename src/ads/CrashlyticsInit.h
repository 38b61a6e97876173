#pragma once

#include "platform/runtime/Component.h"

// Starts the crash reporter when the app comes up.
class CrashlyticsInit : public Component {
public:
    void Start() override;
};
