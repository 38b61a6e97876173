#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Text.h"
#include "race/ControllerEnemy.h"
#include "race/ControllerLvl.h"
#include "race/DefaultPlatform.h"
#include "race/FinishPlatform.h"
#include "race/Player.h"
#include "race/Var.h"
#include "screens/ControllerUI.h"
#include "screens/PanelEndGame.h"
#include "support/GameHarness.h"

// The Game scene after `countGame` finished rounds, driven by taps; racers reach the finish by
// being put on it, so a test chooses the player's place.
class RoundFixture : public ::testing::Test {
protected:
    void Launch(int countGame, int purse = 0) {
        game.Prefs().SetInt(Var::COUNT_GAME, countGame);
        game.Prefs().SetInt(Var::ALL_MONEY, purse);
        game.LoadGame();
        game.RunSeconds(1.1);
    }
    void TapStart() { ASSERT_TRUE(game.Tap("ButtonStart")); }
    // Start, then wait out the lobby of a normal round.
    void StartRace() {
        TapStart();
        ASSERT_TRUE(game.RunUntil([] { return ControllerLvl::isGame; }, 8.0));
    }
    // As a racer arrives: riding the last turning platform, then dropping onto the finish.
    static void PutOnFinish(Ball& racer) {
        auto* finish = FindObjectOfType<FinishPlatform>();
        ASSERT_NE(finish, nullptr);
        DefaultPlatform* last = nullptr;
        for (DefaultPlatform* platform : FindObjectsOfType<DefaultPlatform>()) {
            if (last == nullptr || platform->transform().position().y < last->transform().position().y) last = platform;
        }
        ASSERT_NE(last, nullptr);
        racer.transform().SetParent(&last->platform->transform(), true);
        racer.GetComponent<Rigidbody>()->SetVelocity({});
        racer.transform().SetPosition(finish->transform().position() + Vec3{0.0f, 0.5f, 0.0f});
    }
    // The opponents in front arrive first, then the player.
    void FinishAt(int place) {
        ASSERT_TRUE(ControllerLvl::isGame);
        std::vector<Ref<Ball>> opponents;
        for (const Ref<Ball>& racer : ControllerEnemy::instance->players) {
            if (racer.get() != Player::instance.get()) opponents.push_back(racer);
        }
        ASSERT_GE(static_cast<int>(opponents.size()), place);
        for (int i = 0; i < place; ++i) PutOnFinish(*opponents[static_cast<size_t>(i)]);
        ASSERT_TRUE(game.RunUntil([&] { return static_cast<int>(ControllerEnemy::instance->finishPlayers.size()) == place; }, 1.0));
        PutOnFinish(*Player::instance);
        ASSERT_TRUE(game.RunUntil([&] { return game.Find("PanelEndGame") != nullptr; }, 1.0));
        game.RunFrames(1);
    }
    bool Sent(const std::string& event) const {
        const auto& events = game.Events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    float Scale(const char* name) const { return game.Find(name)->transform().localScale().x; }
    PanelEndGame* Results() const { return game.Find("PanelEndGame")->GetComponent<PanelEndGame>(); }
    int SavedPurse() { return game.Prefs().GetInt(Var::ALL_MONEY, -1); }

    GameHarness game{5};
};
