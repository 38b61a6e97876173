#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class GameObject;
class TextMesh;

// The hole markers of one platform, in template order; their positions are read live.
using HoleMarkers = std::vector<Ref<GameObject>>;

// A platform of the course: its place in the stack and its number label.
class Platform : public Component {
public:
    HoleMarkers target;
    Ref<TextMesh> marker;
    // Its place in the stack from the top, as SetPlatform was given it.
    int number = 0;

    // Places and labels the platform and returns its hole markers. `corner` is a yaw in degrees,
    // `speed` the seconds of one full turn (0: no turn); this base uses only number and text.
    virtual HoleMarkers SetPlatform(int number, const std::string& text, float corner, float speed);
};
