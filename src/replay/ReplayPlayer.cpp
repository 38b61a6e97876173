/*
 * Feeds a recorded round back to the runtime and checks that it goes the same way. Begin puts back
 * the save, clock and random state, then loads the Game scene, whose recorder runs in playback and
 * records the round anew. For each frame, NextFrame gives the length, and FrameDone compares the
 * recorder's new hashes with the recorded ones. Start is pressed on its recorded frame, from
 * NextFrame or from Update, depending on how it was pressed then.
 */
#include "replay/ReplayPlayer.h"

#include <utility>

#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "replay/RoundRecorder.h"

ReplayPlayer* ReplayPlayer::Spawn(Replay replay) {
    GameObject* host = GameObject::Create("ReplayPlayer");
    DontDestroyOnLoad(host);
    auto* player = host->AddComponent<ReplayPlayer>();
    player->replay_ = std::move(replay);
    // Set before Begin loads the scene, because the recorder's Awake looks at it to choose
    // playback. It points into this component, so the destructor takes it back.
    RoundRecorder::playing = &player->replay_;
    player->Begin();
    return player;
}

void ReplayPlayer::Begin() {
    frame_ = 0;
    divergedAt_.reset();
    if (PreferenceStore* store = Service<PreferenceStore>()) {
        // Every known key is deleted first, so that one the recording lacks is absent again and
        // not left at its present value.
        for (const auto* keys : {&RoundRecorder::SavedKeys().ints, &RoundRecorder::SavedKeys().strings}) {
            for (const std::string& key : *keys) store->DeleteKey(key);
        }
        for (const auto& [key, value] : replay_.savedInts) store->SetInt(key, value);
        for (const auto& [key, value] : replay_.savedStrings) store->SetString(key, value);
    }
    const ReplayStart& start = replay_.start;
    FrameClock clock;
    clock.ticks = start.ticks;
    clock.frameCount = start.frameCount;
    clock.fixedTicks = start.fixedTicks;
    Runtime::Current().Restore(RunState{start.seed, start.draws, clock, start.fixedAccumulator});
    Runtime::Current().scenes().LoadScene("Game");
}

ReplayPlayer::~ReplayPlayer() {
    if (RoundRecorder::playing == &replay_) RoundRecorder::playing = nullptr;
}

// A finished tape of 100 frames ends at frame 100. An unfinished one repeats its last length for
// frames 100 to 159 and ends at 160. An empty tape ends at once, which also keeps ticks.back()
// valid.
std::optional<double> ReplayPlayer::NextFrame() {
    const std::vector<std::int64_t>& ticks = replay_.frameTicks;
    auto recorded = static_cast<std::int64_t>(ticks.size());
    bool overrun = !replay_.finished && !ticks.empty() && frame_ < recorded + kOverrunFrames;
    if (frame_ >= recorded && !overrun) return std::nullopt;
    if (frame_ == replay_.startFrame) {
        if (replay_.startPress == Replay::StartPress::BeforeFrame) PressStart();
        // The focus ring's own update presses Start, where it stood among the frame's updates.
        if (replay_.startPress == Replay::StartPress::ByKeys) {
            Runtime::Current().keys().Set(KeyCode::Submit, true);
            Runtime::Current().keys().Set(KeyCode::Submit, false);
        }
    }
    return TicksToSeconds(frame_ < recorded ? ticks[static_cast<std::size_t>(frame_)] : ticks.back());
}

// The bot pressed Start from its own update, the first of every frame's; so does the player here.
void ReplayPlayer::Update() {
    if (frame_ == replay_.startFrame && replay_.startPress == Replay::StartPress::InUpdate) PressStart();
}

void ReplayPlayer::PressStart() {
    EventSystem* events = Service<EventSystem>();
    if (events == nullptr || !events->TapObject("ButtonStart"))
        Log::Error("replay", "Start could not be pressed at frame {}", frame_);
}

bool ReplayPlayer::FrameDone() {
    auto index = static_cast<std::size_t>(frame_);
    ++frame_;
    // Frames past the recorded checks have nothing to be held against and count as the same.
    if (index >= replay_.frameChecks.size()) return true;
    const RoundRecorder* recorder = RoundRecorder::instance.get();
    const Replay* played = recorder != nullptr ? &recorder->replay() : nullptr;
    // The size tests come first: std::equal reads as many recorded seconds as were played, and
    // would run off the end if the replay had more.
    bool same = played != nullptr && index < played->frameChecks.size() &&
                played->frameChecks[index] == replay_.frameChecks[index] &&
                played->secondChecks.size() <= replay_.secondChecks.size() &&
                std::equal(played->secondChecks.begin(), played->secondChecks.end(), replay_.secondChecks.begin());
    if (!same) divergedAt_ = static_cast<std::int64_t>(index);
    return same;
}

std::string ReplayPlayer::playedLine() const {
    const RoundRecorder* recorder = RoundRecorder::instance.get();
    return recorder != nullptr ? recorder->replay().roundLine : std::string();
}

bool ReplayPlayer::sameEnd() const {
    const RoundRecorder* recorder = RoundRecorder::instance.get();
    // A recording that was cut short has no end to compare.
    if (!replay_.finished) return true;
    return recorder != nullptr && recorder->replay().finished && recorder->replay().roundLine == replay_.roundLine &&
           recorder->replay().frameTicks.size() == replay_.frameTicks.size();
}
