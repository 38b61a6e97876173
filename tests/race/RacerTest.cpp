#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// A hole counts for the racer whose platform it is in, and only on the way down: a ball thrown up
// from the platform below into the start platform's hole, or dropping through it again, keeps its
// score and makes no click.
TEST_F(RacerTest, OnlyADropThroughAHoleOfItsOwnPlatformScores) {
    struct Case {
        const char* name;
        int score;
        float startY;
        float upSpeed;
        int expected;
    };
    Vec3 hole = ControllerLvl::instance->targetArray[0][0]->transform().position();
    auto* body = player->GetComponent<Rigidbody>();
    // From above the cubes of the platform below, once they have come to rest, up into the hole
    // trigger but not out of its top.
    game.RunSeconds(1.5);
    for (const Case& c : {Case{"thrown up from the platform below", 1, -2.2f, 5.9f, 1},
                          Case{"thrown up into its own hole", 0, -2.2f, 5.9f, 0},
                          Case{"dropping through its own hole", 0, 0.6f, 0.0f, 1},
                          Case{"dropping through a hole it has passed", 1, 0.6f, 0.0f, 1}}) {
        SCOPED_TRACE(c.name);
        player->currentScore = c.score;
        player->transform().SetPosition({hole.x, c.startY, hole.z});
        body->SetVelocity({0.0f, c.upSpeed, 0.0f});
        int clicks = Clicks();
        int highest = c.score;
        // Until it is on its way down between the two platforms, past the start platform's hole.
        ASSERT_TRUE(game.RunUntil(
            [&] {
                highest = std::max(highest, player->currentScore);
                float y = player->transform().position().y;
                return body->velocity().y < 0.0f && y < -1.6f && y > -3.0f;
            },
            3.0));
        EXPECT_EQ(highest, c.expected);
        game.RunSeconds(0.5);
        EXPECT_EQ(Clicks() - clicks, c.expected - c.score);
    }
}

// Down a column of aligned holes a ball reaches 19 m/s, 0.39 a physics step, more than a platform's
// slab is thick. Meeting the edge of a hole that fast, it may drop through the hole and score, or
// stay on top; it never passes through the slab beside the hole, whatever the phase of its steps.
TEST_F(RacerTest, AFastBallAtAHolesEdgeNeverPassesThroughTheSlab) {
    auto* body = player->GetComponent<Rigidbody>();
    for (const Ref<GameObject>& marker : ControllerLvl::instance->targetArray[0]) {
        Vec3 hole = marker->transform().position();
        for (float degrees = 0.0f; degrees < 360.0f; degrees += 30.0f) {
            Vec3 outward{std::cos(degrees * kDegToRad), 0.0f, std::sin(degrees * kDegToRad)};
            for (float off : {0.74f, 0.78f, 0.82f}) {
                for (float above : {0.69f, 0.72f, 0.75f}) {
                    player->currentScore = 0;
                    player->transform().SetPosition(hole + outward * off + Vec3{0.0f, above, 0.0f});
                    body->SetVelocity({0.0f, -19.5f, 0.0f});
                    game.RunSeconds(0.25);
                    float y = player->transform().position().y;
                    EXPECT_FALSE(y < -1.2f && player->currentScore == 0)
                        << "fell to " << y << " from " << off << " off the hole's centre at " << degrees << " degrees, "
                        << above << " above";
                }
            }
        }
    }
}

TEST_F(RacerTest, ScoreStopsAtTheFinish) {
    const auto& course = ControllerLvl::instance->targetArray;
    int last = static_cast<int>(course.size()) - 1;
    player->currentScore = last - 1;
    for (int hole = 0; hole < 2; ++hole) {
        player->UpdateProgress();
        EXPECT_EQ(player->currentScore, last);
        // Measured to one of the finish's aim points.
        float distance = player->GetDistanceToTarget();
        bool toTheFinish = false;
        for (const Ref<GameObject>& goal : course.back()) {
            toTheFinish = toTheFinish ||
                          std::fabs(Distance(player->transform().position(), goal->transform().position()) - distance) < 1e-4f;
        }
        EXPECT_TRUE(toTheFinish);
    }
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
