#pragma once

#include "platform/runtime/Component.h"

// Stacks the active children of its widget from the top down, each centred across, and makes
// the widget as tall as the stack: the content of a scrolling list. Runs every frame, so rows
// that come, go or change height find their places.
class VerticalLayout : public Component {
public:
    float spacing = 0.0f;
    // Above the first row and below the last.
    float padding = 0.0f;

    void Update() override { Arrange(); }
    void Arrange();
};
