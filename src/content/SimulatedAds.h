#pragma once

#include <cstdint>
#include <memory>

class AdNetworkA;
class AdNetworkB;
struct BuildSettings;

// The networks the game runs on where no ad SDK exists: simulated, showing the game's
// placeholders, filling as the settings say and as the seed draws.
std::unique_ptr<AdNetworkA> MakeSimulatedNetworkA(const BuildSettings& settings, std::uint32_t seed);
std::unique_ptr<AdNetworkB> MakeSimulatedNetworkB(const BuildSettings& settings, std::uint32_t seed);
