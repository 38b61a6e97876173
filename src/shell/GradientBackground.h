#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

class Image;

// The Game scene's backdrop: each round takes the colour pair of its round count and moves one
// step from the pair's first colour to its second per platform of the course.
class GradientBackground : public Component {
public:
    // First and second colour of each pair, at the same index.
    std::vector<Color> start;
    std::vector<Color> finish;

    void Awake() override;
    void Start() override;
    // Shows the current colour, then takes one step toward the finish colour.
    void ChangeColor();

private:
    Ref<Image> background;
    int indexBackground = 0;
    float delta = 0.0f;
};
