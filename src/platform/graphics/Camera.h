#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

// The eye the scene is drawn from: it looks along its object's -z axis.
class Camera : public Component {
public:
    // Vertical, degrees.
    float fieldOfView = 60.0f;
    // Degrees; a screen too narrow to show this much across opens the vertical angle until it
    // does, so portrait and landscape windows frame the same width. 0 for none.
    float minHorizontalFieldOfView = 0.0f;
    float nearPlane = 0.1f;
    float farPlane = 200.0f;
    Color backgroundColor{0.2f, 0.3f, 0.5f, 1.0f};
    // When set, the background is left to whoever draws behind the scene.
    bool clearWithBackground = true;

    static Camera* main();
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
};
