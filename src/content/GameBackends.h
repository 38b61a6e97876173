#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/app/AppContext.h"

// The services every build of the game runs on: the event log, the player's feedback, the system
// and the simulated ad networks. Each build adds its own store, audio, HTTP and crash reporting.
// localFaces: every face is a file at hand (not a page's, some arriving late), so a language they
// cannot draw is known at once and shown in English.
Backends GameBackends(BuildSettings settings, const std::filesystem::path& dataDir,
                      const std::optional<std::string>& lang, bool autoplay, bool localFaces, std::uint32_t seed);
