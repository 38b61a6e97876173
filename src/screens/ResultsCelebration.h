#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

// How the results greet the player: a win rains confetti with a fanfare, any other place a short
// falling phrase. Once, when the results first come up.
class ResultsCelebration : public Component {
public:
    std::vector<Color> confettiColors;

    void Start() override;
};
