/*
 * Builds the Replay of a round while it runs, in live play and in playback alike. Awake takes the
 * starting state, Update adds the frame's length, Stick the steering, and LateUpdate the hash of
 * the positions, until the player has arrived and the race is over. Frames go both into replay_
 * and into the encoded stream, which must stay in step because the crash copy is encoded from the
 * two together. In playback the sticks and random state come from the tape, and neither the
 * replays folder nor the crash handler is touched.
 */
#include "replay/RoundRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "autoplay/RoundSummary.h"
#include "platform/analytics/CrashSignalHandler.h"
#include "platform/prefs/Prefs.h"
#include "platform/replay/ReplayCodec.h"
#include "platform/replay/ReplayFolder.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiScreen.h"
#include "race/ControllerEnemy.h"
#include "race/ControllerLvl.h"
#include "race/EnemyAngry.h"
#include "race/EnemySpeedy.h"
#include "race/Player.h"
#include "race/Var.h"
#include "texts/PersonolizedAdsCheck.h"
#include "texts/PrivacyPolicyApplyWindow.h"

namespace {

constexpr float kStickSteps = 127.0f;

// Clamped first, so the result stays within -127 to 127 and fits the byte. An input of 0.5 becomes
// 64, which StickValue turns back into about 0.504.
std::int8_t StickStep(float value) {
    return static_cast<std::int8_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * kStickSteps));
}

Vec2 StickValue(StickSample sample) {
    return {static_cast<float>(sample.x) / kStickSteps, static_cast<float>(sample.y) / kStickSteps};
}

// Hashes the float's exact bits, byte by byte, so even the smallest difference in a position
// shows. The order of calls matters to the result.
void Mix(std::uint32_t& hash, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (bits >> shift) & 0xFFu;
        hash *= 16777619u;
    }
}

// Xors the four bytes into one: 0x12345678 gives 0x08. Different hashes can share a byte, which is
// why whole hashes are kept as well, at each new second.
std::uint8_t Fold(std::uint32_t hash) { return static_cast<std::uint8_t>(hash ^ hash >> 8 ^ hash >> 16 ^ hash >> 24); }

}  // namespace

void RoundRecorder::Awake() {
    if (!instance) instance = this;
    Runtime& runtime = Runtime::Current();
    // Needed in playback too, since NoteStart counts its frame from here; hence it stands before
    // the return.
    loadFrame_ = runtime.clock().frameCount;
    if (playing != nullptr) return;
    // The state as it was at the scene's load, not as it is now, because the replay restores it
    // before loading the scene.
    const RunState& state = runtime.sceneLoadState();
    const FrameClock& clock = state.clock;
    replay_.start = {state.seed, state.draws, clock.ticks, clock.frameCount, clock.fixedTicks, state.fixedAccumulator};
    if (const UiScreen* screen = Service<UiScreen>()) {
        replay_.screenWidth = screen->width;
        replay_.screenHeight = screen->height;
    }
    if (const ReplayFolder* folder = Service<ReplayFolder>()) {
        replay_.gameVersion = folder->gameVersion;
        replay_.buildId = folder->buildId;
    }
    TakeSavedValues();
}

void RoundRecorder::OnDestroy() {
    // The handler may still point into this recorder's crashCopies_, which go with it.
    if (playing == nullptr) CrashSignalHandler::Attach(nullptr, 0);
}

const RoundRecorder::SavedKeyList& RoundRecorder::SavedKeys() {
    static const SavedKeyList keys = [] {
        SavedKeyList list{{Var::ALL_MONEY, Var::COUNT_RATE, Var::CURRENT_SKIN, Var::COUNT_GAME, Var::GIFT_NEW, "sound",
                           "music", PrivacyPolicyApplyWindow::PrefsKeyAppear},
                          {Var::PLAYER_NAME, PersonolizedAdsCheck::NonPersonKey}};
        // Gives lockSkin1 to lockSkin10; skin 0 has no key here.
        for (int skin = 1; skin < Var::COUNT_SKINS; ++skin) list.ints.push_back(Var::LOCK_SKIN + std::to_string(skin));
        return list;
    }();
    return keys;
}

void RoundRecorder::TakeSavedValues() {
    PreferenceStore* store = Service<PreferenceStore>();
    if (store == nullptr) return;
    // Runs at Awake and again at Start, so the first set is dropped. Keys the store lacks are left
    // out, not saved as defaults, and playback then leaves them unset.
    replay_.savedInts.clear();
    replay_.savedStrings.clear();
    for (const std::string& key : SavedKeys().ints) {
        if (store->HasKey(key)) replay_.savedInts.emplace_back(key, store->GetInt(key, 0));
    }
    for (const std::string& key : SavedKeys().strings) {
        if (store->HasKey(key)) replay_.savedStrings.emplace_back(key, store->GetString(key, ""));
    }
}

void RoundRecorder::Update() {
    if (replay_.finished) return;
    std::int64_t delta = Runtime::Current().clock().deltaTicks;
    ticksSinceLoad_ += delta;
    replay_.frameTicks.push_back(delta);
    frames_.AddFrame(delta);
}

// Live input is rounded to a stick step before the ball gets it, so the ball steers by exactly
// what the tape holds. In playback each call takes the next sample, so the calls must come as
// often and in the same order as when recorded.
Vec2 RoundRecorder::Stick(Vec2 live) {
    StickSample sample{StickStep(live.x), StickStep(live.y)};
    if (playing != nullptr) {
        // Past the end of the tape (a crash's replay) the last value holds.
        const std::vector<StickSample>& tape = playing->sticks;
        if (nextStick_ < tape.size()) {
            sample = tape[nextStick_];
        } else if (!tape.empty()) {
            sample = tape.back();
        }
        ++nextStick_;
    }
    // After the finish the ball still gets its stick, but the tape grows no more.
    if (!replay_.finished) {
        replay_.sticks.push_back(sample);
        frames_.AddStick(sample);
    }
    return StickValue(sample);
}

void RoundRecorder::NoteStart() {
    Runtime& runtime = Runtime::Current();
    // Counted by the runtime's clock, not by this recorder's updates, which may run before or after
    // the press; between two frames the press belongs to the next one.
    Runtime::Phase phase = runtime.phase();
    const EventSystem* events = Service<EventSystem>();
    if (phase != Runtime::Phase::Running) {
        replay_.startPress = Replay::StartPress::BeforeFrame;
    } else if (events != nullptr && events->pressingWithKeys()) {
        replay_.startPress = Replay::StartPress::ByKeys;
    } else {
        replay_.startPress = Replay::StartPress::InUpdate;
    }
    // With the scene loaded in frame 200, a press during frame 230 gives 30, and one between
    // frames 230 and 231 gives 31.
    replay_.startFrame = runtime.clock().frameCount - loadFrame_ + (phase == Runtime::Phase::BetweenFrames ? 1 : 0);
    // The bot draws from the game's engine too: the round goes on from the draws it was started at.
    if (playing != nullptr) runtime.random().Restore(playing->start.seed, playing->drawsAtStart);
    countGame_ = Var::countGame;
    // Read after the restore above, so that a replay notes the same count as its recording.
    replay_.drawsAtStart = runtime.random().draws();
    if (playing == nullptr) TakeSavedValues();
}

std::uint32_t RoundRecorder::RacerHash() {
    std::uint32_t hash = 2166136261u;
    auto mix = [&hash](const Ball* racer) {
        Vec3 at = racer->transform().position();
        Mix(hash, at.x);
        Mix(hash, at.y);
        Mix(hash, at.z);
    };
    Player* player = Player::instance.get();
    if (player != nullptr) mix(player);
    // The opponents in the order they were made: the standings reorder the spawner's list.
    Runtime& runtime = Runtime::Current();
    // An opponent kind missing from this list would go unchecked. Each kind listed must derive
    // from Enemy, as the static casts below rely on it.
    for (const std::type_info* kind : {&typeid(EnemySpeedy), &typeid(EnemyAngry)}) {
        for (Component* racer : runtime.ComponentsOfType(*kind)) {
            mix(static_cast<const Ball*>(static_cast<const Enemy*>(racer)));
        }
    }
    return hash;
}

void RoundRecorder::LateUpdate() {
    if (replay_.finished) return;
    std::uint32_t hash = RacerHash();
    replay_.frameChecks.push_back(Fold(hash));
    frames_.AddFrameCheck(Fold(hash));
    // Takes off this frame's length, so Update must have added it already. A frame going from 2.99
    // to 3.01 seconds adds a whole hash; one that spans several seconds still adds just one.
    std::int64_t previous = ticksSinceLoad_ - replay_.frameTicks.back();
    if (ticksSinceLoad_ / kTicksPerSecond != previous / kTicksPerSecond) {
        replay_.secondChecks.push_back(hash);
        frames_.AddSecondCheck(hash);
    }
    // Set once, on the first frame seen racing; -1 means the race has not begun.
    if (ControllerLvl::isGame && raceBegan_ < 0) raceBegan_ = ticksSinceLoad_;
    ControllerEnemy* spawner = ControllerEnemy::instance.get();
    bool arrived =
        spawner != nullptr && std::any_of(spawner->finishPlayers.begin(), spawner->finishPlayers.end(),
                                          [](const Ref<Ball>& racer) { return racer.get() == Player::instance.get(); });
    // All three are needed: isGame is also false before the race, and it may end without the
    // player among the finishers.
    if (raceBegan_ >= 0 && !ControllerLvl::isGame && arrived) {
        NoteFinish();
        return;
    }
    PublishForCrash();
}

void RoundRecorder::NoteFinish() {
    replay_.finished = true;
    replay_.raceTicks = ticksSinceLoad_ - raceBegan_;
    RoundSummary summary = RoundSummary::AtFinish(1, countGame_, TicksToSeconds(replay_.raceTicks));
    summary.purse = Var::allMoney;
    summary.skin = Var::currentSkin;
    replay_.roundLine = summary.ToJson();
    replay_.place = summary.place;
    replay_.sizeLvl = summary.sizeLvl;
    // The round line is made in playback too, because ReplayPlayer::sameEnd compares it.
    if (playing != nullptr) return;
    CrashSignalHandler::Attach(nullptr, 0);
    if (ReplayFolder* folder = Service<ReplayFolder>()) folder->Keep(replay_, countGame_);
}

std::optional<std::filesystem::path> RoundRecorder::KeepForReport(const std::string& kind) {
    ReplayFolder* folder = Service<ReplayFolder>();
    if (folder == nullptr || playing != nullptr) return std::nullopt;
    return folder->WriteForReport(kind, replay_);
}

// The handler of a fatal signal cannot encode; it writes the round as it stood after the last frame.
void RoundRecorder::PublishForCrash() {
    if (playing != nullptr || !CrashSignalHandler::Installed()) return;
    // With copy 0 published, copy 1 is encoded, attached and only then marked as published; the
    // next frame writes copy 0. Encoding into the attached copy could move or half overwrite the
    // bytes a signal handler is about to read.
    std::vector<std::uint8_t>& spare = crashCopies_[publishedCopy_ ^ 1];
    replay_codec::Encode(replay_, frames_, spare);
    CrashSignalHandler::Attach(spare.data(), spare.size());
    publishedCopy_ ^= 1;
}
