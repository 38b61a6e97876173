#pragma once

#include <cstdint>

// Game time counted in integer ticks so that 60 Hz frames and 50 Hz physics steps add up exactly.
constexpr std::int64_t kTicksPerSecond = 60000;
constexpr std::int64_t kFixedStepTicks = kTicksPerSecond / 50;

inline std::int64_t SecondsToTicks(double seconds) {
    return static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond) + 0.5);
}
inline double TicksToSeconds(std::int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

struct FrameClock {
    std::int64_t ticks = 0;
    std::int64_t deltaTicks = 0;
    std::int64_t fixedTicks = 0;
    std::int64_t frameCount = 0;
};

// Read-only view of the current runtime's clock, as game code asks for it.
class Time {
public:
    static float deltaTime();
    static float time();
    static double timeAsDouble();
    static float fixedDeltaTime() { return static_cast<float>(TicksToSeconds(kFixedStepTicks)); }
    static std::int64_t frameCount();
};
