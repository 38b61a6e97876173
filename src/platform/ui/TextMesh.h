#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/text/FontStyle.h"
#include "platform/ui/TextAnchor.h"

// A text label in the 3D world at its object's position, drawn facing the camera.
class TextMesh : public Component {
public:
    std::string text;
    Color color{};
    // The height of one line in world units.
    float characterSize = 1.0f;
    // The pixel size glyphs are rendered at; sharpness only, not size in the world.
    int fontSize = 64;
    FontStyle fontStyle = FontStyle::Regular;
    // Which point of the text sits at the object's position.
    TextAnchor anchor = TextAnchor::MiddleCenter;
};
