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
    std::optional<std::filesystem::path> written =
        Write(FreeName(fmt::format("{}-round{}", UtcStamp(), countGame)), bytes);
    if (!written) return std::nullopt;
    if (replay.finished) KeepBest(replay, bytes);
    // Round files start with their UTC time; a best, a stuck round's or a crash's replay does not.
    Prune([](const std::string& name) { return name[0] >= '0' && name[0] <= '9'; }, kKept);
    return written;
}

std::optional<std::filesystem::path> ReplayFolder::WriteForReport(const std::string& kind, const Replay& replay) {
    std::optional<std::filesystem::path> written =
        Write(FreeName(fmt::format("{}-{}", kind, UtcStamp())), replay_codec::Encode(replay));
    std::string prefix = kind + "-";
    Prune([&prefix](const std::string& name) { return name.rfind(prefix, 0) == 0; }, kKeptReports);
    return written;
}

// Two files of one millisecond stay apart.
std::string ReplayFolder::FreeName(const std::string& stem) const {
    std::string name = stem + kExtension;
    std::error_code error;
    for (int again = 2; std::filesystem::exists(folder_ / name, error); ++again)
        name = fmt::format("{}-{}{}", stem, again, kExtension);
    return name;
}

// Written beside its name and renamed over it, so that a reader never meets half a file.
std::optional<std::filesystem::path> ReplayFolder::Write(const std::string& name,
                                                         const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::filesystem::path file = folder_ / name;
    std::filesystem::path part = folder_ / (name + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            WarnOnce(fmt::format("cannot write the replay {}", file.string()));
            std::filesystem::remove(part, error);
            return std::nullopt;
        }
    }
    std::filesystem::rename(part, file, error);
    if (error) {
        WarnOnce(fmt::format("cannot write the replay {}: {}", file.string(), error.message()));
        std::filesystem::remove(part, error);
        return std::nullopt;
    }
    return file;
}

// A folder that takes no files (a full disk, no rights) is said once; every later round tries again.
void ReplayFolder::WarnOnce(const std::string& message) {
    if (!warned_) Log::Warning("replay", "{} (said once; every later round tries again)", message);
    warned_ = true;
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

// The files are named by their UTC time after any prefix, so the oldest of a kind sort first.
void ReplayFolder::Prune(const std::function<bool(const std::string&)>& ofKind, std::size_t kept) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() == kExtension && !name.empty() && ofKind(name)) files.push_back(entry.path());
    }
    if (files.size() <= kept) return;
    std::sort(files.begin(), files.end());
    for (std::size_t i = 0; i + kept < files.size(); ++i) std::filesystem::remove(files[i], error);
}
