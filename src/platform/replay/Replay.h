#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The stick as the player's ball read it in one frame of a race, each axis in steps of 1/127.
struct StickSample {
    std::int8_t x = 0;
    std::int8_t y = 0;
    bool operator==(const StickSample&) const = default;
};

// Where a round began: the runtime's state just before the frame that loaded its scene.
struct ReplayStart {
    std::uint32_t seed = 0;
    // Draws of the random engine since it was seeded.
    std::uint64_t draws = 0;
    std::int64_t ticks = 0;
    std::int64_t frameCount = 0;
    std::int64_t fixedTicks = 0;
    std::int64_t fixedAccumulator = 0;
    bool operator==(const ReplayStart&) const = default;
};

// One round as it was played, enough to play it again frame by frame: every frame's length, the
// stick of every race frame, and what the positions of the racers hashed to.
struct Replay {
    std::string gameVersion;
    std::string buildId;
    ReplayStart start;
    int screenWidth = 0;
    int screenHeight = 0;
    // The saved values as the round read them.
    std::vector<std::pair<std::string, int>> savedInts;
    std::vector<std::pair<std::string, std::string>> savedStrings;
    // How Start was pressed: before the frame's work (a touch or click, read with the devices), by
    // the keys (in the focus ring's update, wherever it stands among the frame's updates), or from
    // an update that runs first (the bot).
    enum class StartPress : std::uint8_t { BeforeFrame, ByKeys, InUpdate };
    // The frame, counted from the scene's load, in which Start was pressed; -1: not pressed.
    std::int64_t startFrame = -1;
    StartPress startPress = StartPress::BeforeFrame;
    std::uint64_t drawsAtStart = 0;
    // Set once the player reached the finish.
    bool finished = false;
    std::string roundLine;
    int place = -1;
    int sizeLvl = 0;
    std::int64_t raceTicks = 0;
    // In game ticks, one a frame from the frame that loaded the scene.
    std::vector<std::int64_t> frameTicks;
    std::vector<StickSample> sticks;
    // A byte of the racers' positions after each frame, and the full hash once every second.
    std::vector<std::uint8_t> frameChecks;
    std::vector<std::uint32_t> secondChecks;

    bool operator==(const Replay&) const = default;
};
