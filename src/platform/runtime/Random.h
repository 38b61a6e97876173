#pragma once

#include <cstdint>
#include <random>

// One seeded engine per runtime. The draws are computed here rather than by the standard
// distributions so that a seed gives the same course with every standard library.
class RandomEngine {
public:
    explicit RandomEngine(std::uint32_t seed) : engine_(seed), seed_(seed) {}
    void Seed(std::uint32_t seed) { Restore(seed, 0); }
    // The state after `draws` draws from `seed`: where a recorded round began.
    void Restore(std::uint32_t seed, std::uint64_t draws);
    std::uint32_t seed() const { return seed_; }
    std::uint64_t draws() const { return draws_; }
    // minInclusive .. maxExclusive - 1; returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Both ends included.
    float Range(float minInclusive, float maxInclusive);

private:
    std::uint32_t Next() {
        ++draws_;
        return static_cast<std::uint32_t>(engine_());
    }

    std::mt19937 engine_;
    std::uint32_t seed_;
    std::uint64_t draws_ = 0;
};

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
};
