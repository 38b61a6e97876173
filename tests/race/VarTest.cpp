/*
 * Checks how saved preferences become the static fields of Var. The tests write keys into a
 * GameHarness's preference store, call LoadGame, then read Var's fields or its skin queries. Var
 * is shared static state filled by LoadGame, so stored values have to be written before that call.
 * A stored lock of 0 means the skin is owned, 1 that it is locked.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LogCapture.h"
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
    // Starts at 1 because skin 0 does not count as a skin won: its lock is 0 after loading, yet a
    // first start reports no open skins.
    for (int i = 1; i < Var::COUNT_SKINS; ++i) allOwned.emplace_back("lockSkin" + std::to_string(i), 0);
    for (const Stored& c : {
             Stored{"first start", {}, false, false},
             Stored{"one skin bought", {{"lockSkin4", 0}}, true, false},
             Stored{"every skin owned", allOwned, true, true},
             Stored{"a lock stored for skin 0 is ignored", {{"lockSkin0", 1}}, false, false},
             Stored{"locks too large to add up in an int", {{"lockSkin1", INT_MAX}, {"lockSkin2", INT_MAX}}, false, false},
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
    // The first load left 1 and 0 in Var, so reading -1 and 345 after the restart shows that the
    // second load took them from the store.
    game.Restart();
    game.LoadGame();
    EXPECT_EQ(Var::countRate, -1);
    EXPECT_EQ(Var::allMoney, 345);
}

// A negative count would wrap the results into the tutorial layout and the purse into debt.
TEST(VarTest, SavedCountBelowZeroReadsAsZeroWithALogLine) {
    for (const char* key : {Var::COUNT_GAME, Var::ALL_MONEY}) {
        SCOPED_TRACE(key);
        GameHarness game;
        game.Prefs().SetInt(key, -3);
        LogCapture log;
        game.LoadGame();
        // The key not under test is unset and loads as 0 as well, so both fields can be checked in
        // both passes.
        EXPECT_EQ(Var::countGame, 0);
        EXPECT_EQ(Var::allMoney, 0);
        EXPECT_GE(log.Count({"warning [race]", key, "-3"}), 1u);
    }
}

}  // namespace
