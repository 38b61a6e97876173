#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

class RectTransform;

// Paper bits that rain down over its rect from above the top edge, fluttering and turning, and
// go when they have fallen out of it. Taps pass through them.
class Confetti : public Component {
public:
    std::vector<Color> colors;
    int count = 70;
    // How long the last bit takes to fall through.
    float seconds = 3.2f;

    void Start() override;
    void Update() override;

private:
    struct Piece {
        Ref<RectTransform> rect;
        Vec2 at;
        float fall = 0.0f;
        float sway = 0.0f;
        float phase = 0.0f;
        float delay = 0.0f;
    };

    std::vector<Piece> pieces_;
    float age_ = 0.0f;
};
