#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Starts the crash reporter when the app comes up, once a launch: it lives across scene loads, and
// a copy that a later load of the start scene brings does nothing.
class CrashlyticsInit : public Component {
public:
    void Awake() override;
    void Start() override;

private:
    static inline Ref<CrashlyticsInit> instance;
};
