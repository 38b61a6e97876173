#pragma once

#include "platform/runtime/Component.h"

// Keeps a centred card whole on a screen too small for it, whatever its shape: scaled down to the
// room inside a margin, and clear of `keepClearBelow` units at the foot of the screen (where the
// banner goes), centred in what is left.
class FitToCanvas : public Component {
public:
    float keepClearBelow = 0.0f;

    void LateUpdate() override;
};
