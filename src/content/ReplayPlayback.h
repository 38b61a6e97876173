#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/app/AppContext.h"
#include "platform/replay/Replay.h"

class ReplayPlayer;

// A replay this game can play: the file reads whole and was recorded by `gameVersion`. Why not,
// in the log, when it cannot be.
std::optional<Replay> ReadPlayableReplay(const std::filesystem::path& file, const std::string& gameVersion);

// No ads, no network, no event log, no crash reports and a store of the replay's own saved values:
// what the round needs and nothing that writes to a data dir.
Backends PlaybackBackends(const Replay& replay, bool headless, const std::optional<std::string>& lang);

// The game's scenes in `app`, at the recorded screen size, with the replay about to play.
ReplayPlayer* StartPlayback(AppContext& app, Replay replay);

// 0 when the round went as recorded (its round line on stdout); 1, said in the log, when a racer's
// position or the round's end differ.
int PlaybackVerdict(const ReplayPlayer& player);
