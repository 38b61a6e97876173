#include "platform/replay/ReplayFolder.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>
#include <variant>

#include <fmt/format.h>

#include "platform/replay/ReplayCodec.h"
#include "platform/runtime/Log.h"

namespace {

constexpr const char* kBestPrefix = "best-size";
constexpr const char* kExtension = ".replay";

// 20270104T195224.123Z: sorts as it happened, and two rounds of one second stay apart.
std::string UtcStamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return fmt::format("{}.{:03}Z", text, millis);
}

bool Better(const Replay& candidate, const Replay& kept) {
    if (!kept.finished) return true;
    if (candidate.place != kept.place) return candidate.place < kept.place;
    return candidate.raceTicks < kept.raceTicks;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadReplayFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::filesystem::path> ReplayFolder::Keep(const Replay& replay, int countGame) {
    std::vector<std::uint8_t> bytes = replay_codec::Encode(replay);
    std::string stem = fmt::format("{}-round{}", UtcStamp(), countGame);
    std::string name = stem + kExtension;
    std::error_code error;
    for (int again = 2; std::filesystem::exists(folder_ / name, error); ++again) name = fmt::format("{}-{}{}", stem, again, kExtension);
    std::optional<std::filesystem::path> written = Write(name, bytes);
    if (!written) return std::nullopt;
    if (replay.finished) KeepBest(replay, bytes);
    Prune();
    return written;
}

std::optional<std::filesystem::path> ReplayFolder::WriteForReport(const std::string& kind, const Replay& replay) {
    return Write(fmt::format("{}-{}{}", kind, UtcStamp(), kExtension), replay_codec::Encode(replay));
}

// Written beside its name and renamed over it, so that a reader never meets half a file.
std::optional<std::filesystem::path> ReplayFolder::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::filesystem::path file = folder_ / name;
    std::filesystem::path part = folder_ / (name + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            Log::Warning("replay", "cannot write the replay {}", file.string());
            std::filesystem::remove(part, error);
            return std::nullopt;
        }
    }
    std::filesystem::rename(part, file, error);
    if (error) {
        Log::Warning("replay", "cannot write the replay {}: {}", file.string(), error.message());
        std::filesystem::remove(part, error);
        return std::nullopt;
    }
    return file;
}

void ReplayFolder::KeepBest(const Replay& replay, const std::vector<std::uint8_t>& bytes) {
    std::string name = fmt::format("{}{}{}", kBestPrefix, replay.sizeLvl, kExtension);
    if (std::optional<std::vector<std::uint8_t>> kept = ReadReplayFile(folder_ / name)) {
        auto decoded = replay_codec::Decode(*kept);
        // A kept best this game cannot read is replaced: it could not be watched anyway.
        if (const Replay* best = std::get_if<Replay>(&decoded); best != nullptr && !Better(replay, *best)) return;
    }
    Write(name, bytes);
}

// Round files are named by their UTC time, so the oldest sort first.
void ReplayFolder::Prune() {
    std::vector<std::filesystem::path> rounds;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        std::string name = entry.path().filename().string();
        // A best, a stuck round's or a crash's replay is kept apart from the rounds.
        bool round = entry.path().extension() == kExtension && !name.empty() && name[0] >= '0' && name[0] <= '9';
        if (round) rounds.push_back(entry.path());
    }
    if (rounds.size() <= kKept) return;
    std::sort(rounds.begin(), rounds.end());
    for (std::size_t i = 0; i + kKept < rounds.size(); ++i) std::filesystem::remove(rounds[i], error);
}
