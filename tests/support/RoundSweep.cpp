#include "support/RoundSweep.h"

#include <fmt/format.h>

#include "autoplay/AutoPlayer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "race/Ball.h"
#include "race/ControllerEnemy.h"
#include "race/ControllerLvl.h"
#include "race/Name.h"
#include "race/Var.h"
#include "support/GameHarness.h"

namespace {

constexpr float kSpacing = 4.0f;
// A ball's centre touches a hole's trigger volume 0.2 below the platform's top; one that has
// entered may rock a few millimetres back up on the hole's rim before it drops on...
constexpr float kTriggerReached = 0.15f;
// ...and has left it below this.
constexpr float kTriggerPassed = 1.2f;

// Empty when the score fits the height: at least the platforms whose triggers the ball is surely
// past, at most those whose triggers it has reached.
std::string ScoreFault(const Ball& racer, int platforms) {
    float y = racer.transform().position().y;
    int surelyPast = 0;
    int reached = 0;
    for (int k = 0; k + 1 < platforms; ++k) {
        float top = -kSpacing * static_cast<float>(k);
        surelyPast += y < top - kTriggerPassed ? 1 : 0;
        reached += y < top - kTriggerReached ? 1 : 0;
    }
    if (racer.currentScore >= surelyPast && racer.currentScore <= reached) return {};
    std::string name = racer.nameBall ? racer.nameBall->GetName() : racer.gameObject().name;
    return fmt::format("{} has score {} at height {:.2f}, below {} platforms", name, racer.currentScore, y, surelyPast);
}

// The standings hold the player from its finish until the next round's scene.
bool PlayerHasFinished() {
    if (!ControllerEnemy::instance) return false;
    for (const Ref<Ball>& racer : ControllerEnemy::instance->finishPlayers) {
        if (racer && racer->gameObject().CompareTag("Player")) return true;
    }
    return false;
}

}  // namespace

SweepResult PlaySweep(const SweepRun& run) {
    SweepResult result;
    GameHarness game(run.seed);
    game.Prefs().SetInt(Var::COUNT_GAME, run.countGame);
    bool done = false;
    GameObject* host = GameObject::Create("AutoPlayer");
    DontDestroyOnLoad(host);
    auto* bot = host->AddComponent<AutoPlayer>();
    bot->rounds = run.rounds;
    bot->roundLimit = run.roundLimit;
    bot->onRound = [&result](const RoundSummary& summary) { result.rounds.push_back(summary); };
    bot->onDone = [&done] { done = true; };
    bot->onStuck = [&result] { result.stuck = true; };
    game.LoadGame();
    int faultRound = -1;
    bool wasRacing = false;
    while (!done && !result.stuck) {
        game.RunFrames(1);
        // While the race runs and as it ends. After the player's finish the others roll free, off
        // edges too, and a gift dialog over the results raises the race flag again.
        bool racing = ControllerLvl::isGame && !PlayerHasFinished();
        bool checked = racing || wasRacing;
        wasRacing = racing;
        int round = static_cast<int>(result.rounds.size());
        if (done || !checked || !ControllerLvl::instance || faultRound == round) continue;
        int platforms = ControllerLvl::instance->sizeLvl;
        for (Ball* racer : FindObjectsOfType<Ball>()) {
            std::string fault = ScoreFault(*racer, platforms);
            if (fault.empty()) continue;
            result.faults.push_back(fmt::format("seed {} countGame {} round {} at {:.2f} s: {}", run.seed, run.countGame,
                                                round + 1, game.Now(), fault));
            faultRound = round;
            break;
        }
    }
    result.gameSeconds = game.Now();
    return result;
}
