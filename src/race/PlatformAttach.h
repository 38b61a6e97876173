#pragma once

#include "platform/runtime/Component.h"

// On a platform surface: whatever lands on it is handed to the moving part so it rides along.
class PlatformAttach : public Component {
public:
    void OnCollisionEnter(Collision& collision) override;
};
