/*
 * Tests the lobby shown between the tap on start and the race: who stands in which row, and how
 * the loading bars lead into the countdown. Both tests launch, tap start and run one frame so that
 * PanelLoading exists, then compare its labels, icons and bars with the racers or with each other
 * from frame to frame.
 */
#include "screens/RoundFixture.h"

#include <regex>

#include "platform/ui/Image.h"
#include "race/Name.h"
#include "race/PanelLoading.h"
#include "skins/ControllerSkin.h"

namespace {

class LobbyTest : public RoundFixture {
protected:
    PanelLoading* Lobby() const { return game.Find("PanelLoading")->GetComponent<PanelLoading>(); }
    SpritePtr Icon(int record) const { return ControllerSkin::instance->skinsData[static_cast<size_t>(record)]->Icon(); }
};

TEST_F(LobbyTest, RowsShowThePlayerFirstThenTheOpponentsWithTheirSkins) {
    struct Case {
        int countGame;
        int currentSkin;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 3}}) {
        SCOPED_TRACE(c.countGame);
        game.Reinstall(21);
        game.Prefs().SetInt(Var::CURRENT_SKIN, c.currentSkin);
        Launch(c.countGame);
        TapStart();
        game.RunFrames(1);
        PanelLoading* lobby = Lobby();
        const auto& players = ControllerEnemy::instance->players;
        ASSERT_EQ(players.size(), 4u);
        for (size_t row = 0; row < 4; ++row) {
            // The rows run against the order of the list: row 0 is players[3], the player, and row
            // 3 is players[0].
            const Ball& racer = *players[3 - row];
            EXPECT_EQ(lobby->namePlayer[row]->text, racer.nameBall->GetName());
            EXPECT_EQ(lobby->namePlayer[row]->color, racer.nameBall->GetColor());
            // The player's icon is compared with the saved skin, the opponents' with the skin
            // index they were given.
            int record = row == 0 ? c.currentSkin : racer.indexOfSkin;
            EXPECT_EQ(lobby->iconSkins[row]->sprite, Icon(record)) << row;
            // An odd round with every skin still locked keeps the opponents' template look.
            if (row > 0 && c.countGame == 1) EXPECT_EQ(racer.indexOfSkin, 0);
        }
        EXPECT_EQ(lobby->namePlayer[0]->text, Player::instance->nameBall->GetName());
    }
}

TEST_F(LobbyTest, BarsCountInWholePercentsThenTheCountdownRunsToGo) {
    Launch(1);
    TapStart();
    game.RunFrames(1);
    PanelLoading* lobby = Lobby();
    const std::regex whole("[0-9]{1,3}%");
    std::array<int, 4> last{};
    std::vector<std::string> counts;
    bool barsDone = false;
    while (!ControllerLvl::isGame) {
        for (size_t row = 0; row < 4; ++row) {
            const std::string& shown = lobby->textProgress[row]->text;
            ASSERT_TRUE(std::regex_match(shown, whole)) << shown;
            int value = std::stoi(shown);
            EXPECT_GE(value, last[row]);
            last[row] = value;
            // The label holds whole percents while the bar may be finer: a fill of 0.379 shown as
            // 37% differs by 0.009, within the tolerance.
            EXPECT_NEAR(lobby->fillProgress[row]->fillAmount(), value / 100.0f, 0.011f);
        }
        bool rowsShown = game.Find("Rows") != nullptr;
        if (!rowsShown && !barsDone) {
            barsDone = true;
            // The labels are still read on the frame the rows disappear, so last holds the final
            // values by now.
            for (int value : last) EXPECT_EQ(value, 100) << "the countdown waits for the slowest bar";
        }
        // Stores a text just when it changes, so the many frames showing "3" leave one entry.
        if (barsDone && (counts.empty() || counts.back() != lobby->textCounter->text)) counts.push_back(lobby->textCounter->text);
        game.RunFrames(1);
        // Ends the loop with a failure if the race does not start.
        ASSERT_LT(game.Now(), 30.0);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "2", "1", "GO!"}));
}

}  // namespace
