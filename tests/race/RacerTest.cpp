#include <gtest/gtest.h>

#include "platform/audio/RecordingAudio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/TextMesh.h"
#include "race/ControllerLvl.h"
#include "race/Name.h"
#include "race/Player.h"
#include "platform/input/VirtualJoystick.h"
#include "support/GameHarness.h"

namespace {

class RacerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.LoadGame();
        player = Player::instance.get();
        ASSERT_NE(player, nullptr);
    }
    int Clicks() {
        int clicks = 0;
        for (const std::string& entry : game.Audio().log()) clicks += entry == "play click";
        return clicks;
    }

    GameHarness game;
    Player* player = nullptr;
};

TEST_F(RacerTest, ClampPutsARacerBackOnTheCylinder) {
    player->transform().SetPosition({4.0f, -8.0f, 0.0f});
    player->GetComponent<Rigidbody>()->SetUseGravity(false);
    game.RunFrames(1);
    Vec3 p = player->transform().position();
    EXPECT_NEAR(std::hypot(p.x, p.z), 3.2f, 0.01f);
    EXPECT_NEAR(p.z, 0.0f, 0.01f);
    EXPECT_NEAR(p.y, -8.0f, 0.05f);
}

TEST_F(RacerTest, JoystickIsIgnoredBeforeTheRace) {
    ControllerLvl::isGame = false;
    game.HoldJoystick({1.0f, 0.0f});
    game.RunSeconds(1.0);
    EXPECT_NEAR(player->transform().position().x, 0.0f, 0.05f);
}

TEST_F(RacerTest, JoystickDrivesTheBallDuringTheRace) {
    player->variableJoystick->gameObject().SetActive(true);
    game.RunSeconds(1.0);
    ControllerLvl::isGame = true;
    game.HoldJoystick({1.0f, 1.0f});
    game.RunFrames(2);
    Vec3 v = player->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(std::hypot(v.x, v.z), 4.0f * std::sqrt(2.0f), 0.3f) << "a full diagonal is speed times root two";
}

TEST_F(RacerTest, ScoringCountsAndDrawsTheNextTargetThere) {
    player->currentScore = 2;
    player->UpdateProgress();
    EXPECT_EQ(player->currentScore, 3);
    Vec3 at = player->transform().position();
    float distance = player->GetDistanceToTarget();
    bool onPlatformThree = false;
    for (const Ref<GameObject>& hole : ControllerLvl::instance->targetArray[3]) {
        onPlatformThree = onPlatformThree || std::fabs(Distance(at, hole->transform().position()) - distance) < 1e-4f;
    }
    EXPECT_TRUE(onPlatformThree);
}

TEST_F(RacerTest, DroppingThroughAHoleScoresAndClicksOnceAfterADelay) {
    ControllerLvl::isGame = true;
    Vec3 hole = ControllerLvl::instance->targetArray[0][0]->transform().position();
    player->transform().SetPosition(hole + Vec3{0.0f, 0.6f, 0.0f});
    player->GetComponent<Rigidbody>()->SetVelocity({});
    ASSERT_TRUE(game.RunUntil([&] { return player->currentScore == 1; }, 3.0)) << "fell through the hole";
    int before = Clicks();
    game.RunSeconds(0.3);
    EXPECT_EQ(Clicks(), before) << "the click comes 0.4 s after the hole";
    game.RunSeconds(0.2);
    EXPECT_EQ(Clicks(), before + 1);
    // Where it lands on the turning platform below is chance, so only the fall itself is checked.
    ASSERT_TRUE(game.RunUntil([&] { return player->transform().position().y < -3.0f; }, 3.0));
    EXPECT_EQ(player->currentScore, 1) << "the hole's trigger counted once";
}

TEST_F(RacerTest, LabelShowsPlaceAndNameAboveItsRacer) {
    Name* label = player->nameBall.get();
    ASSERT_NE(label, nullptr);
    label->SetName(&player->transform(), Color{1, 0, 0, 1}, "Kit", 3);
    game.RunFrames(1);
    EXPECT_EQ(label->GetComponent<TextMesh>()->text, "3. Kit");
    Vec3 above = label->transform().position() - player->transform().position();
    EXPECT_NEAR(above.y, 0.4f, 0.05f);
    EXPECT_EQ(label->GetColor(), (Color{1, 0, 0, 1}));
    player->ChangeName("Ada");
    EXPECT_EQ(label->GetComponent<TextMesh>()->text, "3. Ada");
}

TEST_F(RacerTest, FreezeHidesTheLabelAndStopsTheRacerForGood) {
    game.RunSeconds(1.0);
    player->FreezePosition();
    Vec3 at = player->transform().position();
    ControllerLvl::isGame = true;
    game.HoldJoystick({1.0f, 0.0f});
    game.RunSeconds(1.0);
    EXPECT_FALSE(player->nameBall->gameObject().activeSelf());
    EXPECT_LT(Distance(at, player->transform().position()), 0.01f);
}

}  // namespace
