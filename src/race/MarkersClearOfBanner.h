#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class Canvas;

// The platforms' number labels and the finish's: a label that would stand in the band the banner
// takes at the foot of the screen is not drawn, rather than half hidden under it.
class MarkersClearOfBanner : public Component {
public:
    // The screen the banner is laid out on, and its height there in reference units.
    Ref<Canvas> canvas;
    float bannerHeight = 0.0f;

    void LateUpdate() override;
};
