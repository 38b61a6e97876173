/*
 * Shows that coins and unlocks reach the disk before the purse's visible count ends. For each case
 * a forked child plays the game, does one action and reports through a pipe, then the parent kills
 * it and opens the child's save itself. SIGKILL cannot be caught, so no destructor or exit handler
 * in the child gets to write anything late.
 */
#include "screens/RoundFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "screens/PanelGift.h"

namespace {

// What the game in the child had done when it said so: the coins it won, and its save's folder.
struct Report {
    int coins = 0;
    // A plain array, not a std::string, because the struct crosses the pipe as raw bytes and a
    // pointer would mean nothing in the parent. The zero fill keeps the last byte a terminator
    // after strncpy.
    char folder[1024] = {};
};

// In a child process: the game on a fresh save with `countGame` rounds and `purse` coins, then
// `act`, then a few frames into the purse's count; then it reports and plays on until killed.
[[noreturn]] void PlayUntilKilled(int countGame, int purse, const std::function<int(GameHarness&)>& act, int reportFd) {
    GameHarness game(5);
    game.Prefs().SetInt(Var::COUNT_GAME, countGame);
    game.Prefs().SetInt(Var::ALL_MONEY, purse);
    game.LoadGame();
    game.RunSeconds(1.1);
    Report report;
    report.coins = act(game);
    game.RunFrames(10);
    std::strncpy(report.folder, game.dataDir().c_str(), sizeof report.folder - 1);
    // _exit ends the child without running the exit handlers and destructors it inherited from the
    // test program.
    if (write(reportFd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(1);
    for (;;) game.RunFrames(1);
}

TEST(KilledMidCountTest, APurchaseOrARewardIsSavedWholeWhenTheProcessIsKilledWhileThePurseCounts) {
    struct Case {
        const char* name;
        int countGame;
        int purse;
        std::function<int(GameHarness&)> act;
        // The saved keys expected beside the purse.
        std::vector<std::pair<const char*, int>> keys;
        int spent;
    };
    auto tap = [](GameHarness& game, const char* name) {
        // Leaving here closes the pipe unwritten, so the parent reads 0 bytes and fails on the
        // missing report.
        if (!game.Tap(name)) _exit(2);
        game.RunFrames(1);
    };
    const Case cases[] = {
        {"a skin bought", 3, 400,
         [&](GameHarness& game) {
             tap(game, "ButtonSkins");
             tap(game, "ItemSkin5");
             return 0;
         },
         {{"lockSkin5", 0}, {Var::CURRENT_SKIN, 5}}, 300},
        {"a coin gift won", 3, 40,
         [](GameHarness& game) {
             ControllerUI::instance->ShowDialGift();
             game.RunFrames(1);
             FindObjectOfType<PanelGift>()->GetReward();
             return std::stoi(game.Text("TextCoin"));
         },
         {}, 0},
        {"the beginner reward collected", 7, 30,
         [&](GameHarness& game) {
             tap(game, "ButtonGiftNew");
             tap(game, "ButtonGetReward");
             return 200;
         },
         {{Var::GIFT_NEW, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fds[2] = {-1, -1};
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayUntilKilled(c.countGame, c.purse, c.act, fds[1]);
        }
        // The parent must drop its own write end, or read would block forever when the child dies
        // without reporting.
        close(fds[1]);
        Report report;
        ssize_t got = read(fds[0], &report, sizeof report);
        kill(child, SIGKILL);
        close(fds[0]);
        int status = 0;
        // Waits until the child is really gone, so that it no longer uses the save opened below.
        waitpid(child, &status, 0);
        ASSERT_EQ(got, static_cast<ssize_t>(sizeof report)) << "the child reported";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        std::filesystem::path folder = report.folder;
        {
            std::unique_ptr<PreferenceStore> save = SqlitePreferenceStore::Open(folder);
            // The skin case gives 400 + 0 - 300 = 100, the beginner reward 30 + 200 - 0 = 230. A
            // missing key reads -1.
            EXPECT_EQ(save->GetInt(Var::ALL_MONEY, -1), c.purse + report.coins - c.spent);
            for (const auto& [key, value] : c.keys) EXPECT_EQ(save->GetInt(key, -1), value) << key;
        }
        // The killed child could not remove its folder, so the parent does, after the block above
        // has closed the save.
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
