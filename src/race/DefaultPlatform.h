#pragma once

#include "platform/runtime/Math.h"
#include "race/Platform.h"

#include <utility>
#include <vector>

// Where a cube lies on the turning part, seen from above in its frame: a rectangle.
struct CubeFootprint {
    Vec2 centre;
    // Unit direction of its length.
    Vec2 along;
    float halfLength = 0.0f;
    float halfWidth = 0.0f;

    Vec2 across() const;
    bool Within(float radius) const;
};

// A platform whose turning part spins endlessly and carries loose cubes.
class DefaultPlatform : public Platform {
public:
    // The turning part: carries the surface, the holes and, after generation, the cubes. Its
    // local z axis points up.
    Ref<GameObject> platform;
    // How far from the centre the turning part's flat reaches, inside its rim (scene data).
    float flatRadius = 0.0f;

    HoleMarkers SetPlatform(int number, const std::string& text, float corner, float speed) override;

private:
    void StartTurn(float speed);
    void CreateCubes();
    float RestingHeight(const CubeFootprint& cube);

    // The cubes made so far, with the height of each one's centre.
    std::vector<std::pair<CubeFootprint, float>> placedCubes_;
};
