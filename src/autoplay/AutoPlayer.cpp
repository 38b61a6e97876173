#include "autoplay/AutoPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "autoplay/ConsentAnswer.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Log.h"
#include "platform/system/SystemService.h"
#include "platform/ui/EventSystem.h"
#include "race/ControllerEnemy.h"
#include "race/ControllerLvl.h"
#include "race/Name.h"
#include "race/Player.h"
#include "race/Var.h"
#include "replay/RoundRecorder.h"
#include "screens/ControllerUI.h"
#include "screens/PanelEndGame.h"

namespace {

GameObject* ActiveObject(const char* name) {
    for (const auto& object : Runtime::Current().objects()) {
        if (!object->pendingDestroy && object->name == name && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

// The holes of the player's platform, nearest first as seen from above.
std::vector<GameObject*> HolesByDistance(const Player& player) {
    std::vector<GameObject*> holes;
    const auto& course = ControllerLvl::instance->targetArray;
    if (player.currentScore < 0 || player.currentScore >= static_cast<int>(course.size())) return holes;
    for (const Ref<GameObject>& hole : course[static_cast<size_t>(player.currentScore)]) {
        if (hole) holes.push_back(hole.get());
    }
    Vec3 at = player.transform().position();
    auto level = [at](const GameObject* hole) {
        Vec3 p = hole->transform().position();
        return std::hypot(p.x - at.x, p.z - at.z);
    };
    std::sort(holes.begin(), holes.end(), [&](const GameObject* a, const GameObject* b) { return level(a) < level(b); });
    return holes;
}

// The results open their dialogs after 2 s.
constexpr double kDialogsSeconds = 2.5;

// Where every racer is, for the log line of a stuck round.
std::string RacerStates() {
    std::string states;
    int last = ControllerLvl::instance ? ControllerLvl::instance->sizeLvl - 1 : 0;
    for (Ball* racer : FindObjectsOfType<Ball>()) {
        if (!states.empty()) states += "; ";
        states += fmt::format("{} score {}/{} at height {:.2f}", RacerName(*racer), racer->currentScore, last,
                              racer->transform().position().y);
    }
    return states.empty() ? "no racers" : states;
}

}  // namespace

bool AutoPlayer::Tap(const char* objectName) {
    EventSystem* events = Service<EventSystem>();
    return events != nullptr && events->TapObject(objectName);
}

void AutoPlayer::Update() {
    if (over || !ControllerUI::instance || !ControllerLvl::instance) return;
    double now = Time::timeAsDouble();
    if (roundBegan < 0.0) roundBegan = now;
    if (now - roundBegan > roundLimit) {
        GiveUp();
        return;
    }
    // A full-screen ad lies over everything, then a gift's canvas over the rating dialog.
    if (ads.Handle() || economy.HandleGifts() || rating.Handle()) return;
    if (scene.get() != ControllerUI::instance.get()) OnNewScene();
    // A gift over the results raises the race flag again; the round is over all the same.
    if (ControllerLvl::isGame && !pending) {
        if (!wasRacing) {
            raceStart = Time::timeAsDouble();
            raceCountGame = Var::countGame;
        }
        wasRacing = true;
        Steer();
        return;
    }
    if (wasRacing && !pending) NoteFinish();
    wasRacing = false;
    if (pending) {
        PlayResults();
    } else {
        PlayMenu();
    }
}

void AutoPlayer::OnNewScene() {
    if (pending) Report();
    scene = ControllerUI::instance.get();
    tappedStart = false;
    wasRacing = false;
    resultsShownAt = -1.0;
    paidAt = -1.0;
    economy.OnNewScene();
}

// Once Start is tapped the consent window is long answered: the bot stops looking for it
// (through every object) for the rest of the lobby.
void AutoPlayer::PlayMenu() {
    if (tappedStart) return;
    if (AcceptConsentWhenAsked() || economy.PlayMenu()) return;
    if (ActiveObject("ButtonStart") == nullptr) return;
    tappedStart = Tap("ButtonStart");
}

// The joystick sets the ball's velocity outright, so on a turning platform it must match the
// hole's own motion as well as close the gap, or it trails the hole round and round.
// A hole can be blocked by a cube lying across it; after a while without scoring the bot tries
// the next hole, and aims a little to one side of it.
void AutoPlayer::Steer() {
    Player* player = Player::instance.get();
    if (player == nullptr || !player->variableJoystick) return;
    double now = Time::timeAsDouble();
    if (player->currentScore != steeredScore) {
        steeredScore = player->currentScore;
        scoredAt = now;
    }
    std::vector<GameObject*> holes = HolesByDistance(*player);
    if (holes.empty()) return;
    constexpr double kPatience = 3.0;
    auto detour = static_cast<size_t>(std::max(0.0, (now - scoredAt) / kPatience));
    GameObject* hole = holes[detour % holes.size()];
    Vec3 target = hole->transform().position();
    if (detour > 0) {
        float side = static_cast<float>(detour) * 1.5708f;
        target = target + Vec3{std::cos(side), 0.0f, std::sin(side)} * 0.3f;
    }
    Vec3 holeVelocity{};
    if (chased.get() == hole && Time::deltaTime() > 0.0f) holeVelocity = (target - chasedAt) / Time::deltaTime();
    chased = hole;
    chasedAt = target;
    Vec3 at = player->transform().position();
    // Full speed far away, easing in so the ball drops in, not past.
    constexpr float kGain = 1.6f;
    float speed = std::max(player->speed, 0.1f);
    Vec3 wanted{(holeVelocity.x + (target.x - at.x) * kGain * speed) / speed, 0.0f,
                (holeVelocity.z + (target.z - at.z) * kGain * speed) / speed};
    player->variableJoystick->SetInput(player->StickFor(wanted));
}

void AutoPlayer::NoteFinish() { pending = RoundSummary::AtFinish(reported + 1, raceCountGame, Time::timeAsDouble() - raceStart); }

// The results pay once (at once after the tutorial layout); the purse counts for a second, and the
// bot stays for the dialogs due 2 s after the results, which it deals with first.
void AutoPlayer::PlayResults() {
    GameObject* panel = ActiveObject("PanelEndGame");
    PanelEndGame* results = panel != nullptr ? panel->GetComponent<PanelEndGame>() : nullptr;
    if (results == nullptr) return;
    double now = Time::timeAsDouble();
    if (resultsShownAt < 0.0) resultsShownAt = now;
    if (!results->rewardPaid()) {
        if (ActiveObject("ButtonGetx5") != nullptr) {
            if (ads.AskForBonus()) return;
            if (ActiveObject("ButtonNo") != nullptr) Tap("ButtonNo");
        } else if (now - resultsShownAt > 0.3) {
            Tap("ButtonGet");
        }
        return;
    }
    if (paidAt < 0.0) paidAt = now;
    if (now - paidAt < 1.2 || now - resultsShownAt < kDialogsSeconds || rating.Due()) return;
    if (reported + 1 >= rounds) {
        Report();
        over = true;
        if (onDone) onDone();
        return;
    }
    Tap("ButtonGet");
}

void AutoPlayer::Report() {
    if (!pending) return;
    pending->purse = Prefs().GetInt(Var::ALL_MONEY, 0);
    pending->skin = Var::currentSkin;
    pending->owned = BotEconomy::OwnedSkins();
    ++reported;
    roundBegan = Time::timeAsDouble();
    if (onRound) onRound(*pending);
    pending.reset();
}

void AutoPlayer::GiveUp() {
    over = true;
    std::optional<std::filesystem::path> kept;
    if (RoundRecorder::instance) kept = RoundRecorder::instance->KeepForReport("stuck");
    Log::Error("autoplay", "round {} has not ended after {:.0f} s of game time: {}; {}", reported + 1, roundLimit,
               RacerStates(), kept ? "its replay: " + kept->string() : "no replay of it was kept");
    if (onStuck) onStuck();
}

AutoPlayer* AutoPlayer::Spawn(int rounds, SystemService& system) {
    GameObject* host = GameObject::Create("AutoPlayer");
    DontDestroyOnLoad(host);
    auto* bot = host->AddComponent<AutoPlayer>();
    bot->rounds = rounds;
    // Output that cannot be written (a full disk, a closed pipe) is said once; the bot plays on.
    bot->onRound = [told = false](const RoundSummary& summary) mutable {
        std::string line = summary.ToJson() + "\n";
        bool written = std::fputs(line.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
        if (!written && !told) Log::Error("autoplay", "cannot write the round lines to standard output");
        told = told || !written;
    };
    bot->onDone = [&system] { system.Quit(); };
    bot->onStuck = [&system] { system.Quit(); };
    return bot;
}
