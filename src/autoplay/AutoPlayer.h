#pragma once

#include <functional>
#include <optional>

#include "autoplay/BotAds.h"
#include "autoplay/BotEconomy.h"
#include "autoplay/BotRating.h"
#include "autoplay/RoundSummary.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

class ControllerUI;
class GameObject;

// A bot that plays through the real screens: taps Start, steers the ball toward the holes,
// takes the reward, spends its coins and goes on to the next round. It lives across scene loads.
class AutoPlayer : public Component {
public:
    int rounds = 1;
    // Game seconds one round may take, menus and results included, before the bot calls it stuck.
    double roundLimit = 600.0;
    std::function<void(const RoundSummary&)> onRound;
    std::function<void()> onDone;
    // After a stuck round has been logged; the bot plays no further.
    std::function<void()> onStuck;

    void Update() override;

private:
    void OnNewScene();
    void PlayMenu();
    void Steer();
    void NoteFinish();
    void PlayResults();
    void Report();
    void GiveUp();
    bool Tap(const char* objectName);

    Ref<ControllerUI> scene;
    bool tappedStart = false;
    bool wasRacing = false;
    double raceStart = 0.0;
    // The round count the race was played with; the results advance it.
    int raceCountGame = 0;
    // When the player last scored, to notice a hole it cannot get through.
    int steeredScore = -1;
    double scoredAt = 0.0;
    // The hole steered for and where it was last frame, to follow a turning platform.
    Ref<GameObject> chased;
    Vec3 chasedAt{};
    double resultsShownAt = -1.0;
    double paidAt = -1.0;
    std::optional<RoundSummary> pending;
    int reported = 0;
    BotAds ads;
    BotRating rating;
    // When the round now played began: the bot's first frame past the splash, then each report.
    double roundBegan = -1.0;
    bool over = false;
    BotEconomy economy;
};
