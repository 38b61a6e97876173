#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "race/Var.h"
#include "support/GameHarness.h"

namespace {

struct Stored {
    const char* name;
    std::vector<std::pair<std::string, int>> ints;
    bool someSkinsOpen;
    bool allSkinsOpen;
};

TEST(VarTest, LoadsTheSavedProgressAndTellsWhichSkinsAreOwned) {
    std::vector<std::pair<std::string, int>> allOwned;
    for (int i = 1; i < Var::COUNT_SKINS; ++i) allOwned.emplace_back("lockSkin" + std::to_string(i), 0);
    for (const Stored& c : {
             Stored{"first start", {}, false, false},
             Stored{"one skin bought", {{"lockSkin4", 0}}, true, false},
             Stored{"every skin owned", allOwned, true, true},
             Stored{"a lock stored for skin 0 is ignored", {{"lockSkin0", 1}}, false, false},
         }) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        for (const auto& [key, value] : c.ints) game.Prefs().SetInt(key, value);
        game.LoadGame();
        EXPECT_EQ(Var::lockSkin[0], 0);
        EXPECT_EQ(Var::SomeSkinsOpen(), c.someSkinsOpen);
        EXPECT_EQ(Var::AllSkinsOpen(), c.allSkinsOpen);
    }
}

TEST(VarTest, FirstStartDefaultsAndValuesKeptAcrossRestarts) {
    GameHarness game;
    game.LoadGame();
    EXPECT_EQ(Var::allMoney, 0);
    EXPECT_EQ(Var::countRate, 1);
    EXPECT_EQ(Var::currentSkin, 0);
    EXPECT_EQ(Var::countGame, 0);
    for (int i = 1; i < Var::COUNT_SKINS; ++i) EXPECT_EQ(Var::lockSkin[static_cast<size_t>(i)], 1) << i;
    game.Prefs().SetInt(Var::COUNT_RATE, -1);
    game.Prefs().SetInt(Var::ALL_MONEY, 345);
    game.Restart();
    game.LoadGame();
    EXPECT_EQ(Var::countRate, -1);
    EXPECT_EQ(Var::allMoney, 345);
}

}  // namespace
