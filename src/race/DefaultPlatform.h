#pragma once

#include "race/Platform.h"

// A platform whose turning part spins endlessly and carries loose cubes.
class DefaultPlatform : public Platform {
public:
    // The turning part: carries the surface, the holes and, after generation, the cubes. Its
    // local z axis points up.
    Ref<GameObject> platform;

    HoleMarkers SetPlatform(int number, const std::string& text, float corner, float speed) override;

private:
    void StartTurn(float speed);
    void CreateCubes();
};
