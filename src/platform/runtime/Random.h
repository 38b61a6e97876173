#pragma once

#include <cstdint>
#include <random>

// One seeded engine per runtime. The draws are computed here rather than by the standard
// distributions so that a seed gives the same course with every standard library.
class RandomEngine {
public:
    explicit RandomEngine(std::uint32_t seed) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // minInclusive .. maxExclusive - 1; returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Both ends included.
    float Range(float minInclusive, float maxInclusive);

private:
    std::mt19937 engine_;
};

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
};
