#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/replay/Replay.h"

// The replays/ folder of the data dir: every round played, the newest kKept of them, and apart from
// those the player's best round of each course size (best-size<N>.replay).
class ReplayFolder {
public:
    static constexpr std::size_t kKept = 50;
    // Of each kind of report's replays (a stuck round's), the newest few are kept.
    static constexpr std::size_t kKeptReports = 10;

    ReplayFolder(std::filesystem::path folder, std::string gameVersion, std::string buildId)
        : gameVersion(std::move(gameVersion)), buildId(std::move(buildId)), folder_(std::move(folder)) {}

    // What a replay recorded by this game names as its maker.
    const std::string gameVersion;
    const std::string buildId;

    // Writes <UTC time>-round<countGame>.replay, drops the oldest beyond kKept, and keeps it as the
    // best of its course size when it beats the one kept (a higher place, then a faster race).
    // The file written; nothing when it could not be (said in the log).
    std::optional<std::filesystem::path> Keep(const Replay& replay, int countGame);
    // The replay that goes with a report: <kind>-<UTC time>.replay, kept apart from the rounds, the
    // newest kKeptReports of its kind.
    std::optional<std::filesystem::path> WriteForReport(const std::string& kind, const Replay& replay);

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::optional<std::filesystem::path> Write(const std::string& name, const std::vector<std::uint8_t>& bytes);
    void KeepBest(const Replay& replay, const std::vector<std::uint8_t>& bytes);
    void Prune(const std::function<bool(const std::string&)>& ofKind, std::size_t kept);
    void WarnOnce(const std::string& message);
    std::string FreeName(const std::string& stem) const;

    std::filesystem::path folder_;
    bool warned_ = false;
};

// Reads a whole replay file; nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadReplayFile(const std::filesystem::path& file);
