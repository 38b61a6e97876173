#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/replay/Replay.h"
#include "platform/replay/ReplayCodec.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

// Records the round of its Game scene as it is played: the state it began from, every frame's
// length, the stick the player's ball steered by, and the racers' positions. A finished round is
// kept in the replays folder. While a replay plays, it hands the ball the recorded stick instead
// and writes nothing.
class RoundRecorder : public Component {
public:
    static inline Ref<RoundRecorder> instance;
    // The replay being played back, read by every recorder made while it is set.
    static inline const Replay* playing = nullptr;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // What the player's ball steers by this frame instead of `live`.
    Vec2 Stick(Vec2 live);
    // Start was pressed: the round's saved values and random state are taken now.
    void NoteStart();
    // Keeps the round so far for a report of its own kind (a stuck round); the file written.
    std::optional<std::filesystem::path> KeepForReport(const std::string& kind);

    const Replay& replay() const { return replay_; }
    // The frames recorded so far, from the one that loaded the scene.
    // The keys of the saved values a round reads: what a replay keeps of the save.
    struct SavedKeyList {
        std::vector<std::string> ints;
        std::vector<std::string> strings;
    };
    static const SavedKeyList& SavedKeys();
    // The racers' positions, hashed in one fixed order.
    static std::uint32_t RacerHash();

private:
    void TakeSavedValues();
    void NoteFinish();
    void PublishForCrash();

    Replay replay_;
    // The same frames, encoded as they come.
    replay_codec::FrameStream frames_;
    // Two encoded copies: the crash handler reads the one published while the other is rewritten.
    std::vector<std::uint8_t> crashCopies_[2];
    int publishedCopy_ = 0;
    std::size_t nextStick_ = 0;
    std::int64_t raceBegan_ = -1;
    std::int64_t ticksSinceLoad_ = 0;
    // The runtime's frame in which the Game scene was loaded.
    std::int64_t loadFrame_ = 0;
    // The round count the round was started with; the results raise it.
    int countGame_ = 0;
};
