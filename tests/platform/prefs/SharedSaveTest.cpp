#include "platform/prefs/SqlitePreferenceStore.h"

#include "PrefsTestFiles.h"
#include "platform/system/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace {

// Another process holds the write lock; the game goes on and what it earned is saved later: at
// the next write once the lock has gone, or when the game quits.
TEST(SqlitePreferenceStore, WritesThatMeetALockAreKeptAndSavedOnceItGoes) {
    enum class Then { WriteAgain, Quit, QuitStillLocked };
    for (Then then : {Then::WriteAgain, Then::Quit, Then::QuitStillLocked}) {
        SCOPED_TRACE(static_cast<int>(then));
        TempDir dir;
        std::filesystem::path file = dir / "prefs.sqlite3";
        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path(), {}, std::chrono::milliseconds(50));
        store->SetInt("allMoney", 100);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        LogCapture log;

        EXPECT_NO_THROW(store->SetInt("countGame", 1));
        EXPECT_NO_THROW(store->SetString("playerName", "Ann"));
        store->SetInt("allMoney", 120);
        store->DeleteKey("allMoney");
        store->SetInt("allMoney", 140);
        EXPECT_EQ(store->GetInt("countGame", 0), 1);
        EXPECT_EQ(store->GetString("playerName", ""), "Ann");
        EXPECT_EQ(store->GetInt("allMoney", 0), 140);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.Count({"error [prefs]", "locked", "in memory"}), 1u);

        if (then != Then::QuitStillLocked) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        if (then == Then::WriteAgain) {
            store->SetInt("sound", 0);
            EXPECT_EQ(log.Count({"warning [prefs]", "takes writes again"}), 1u);
            EXPECT_EQ(RowsOf(file), (std::vector<std::string>{"allMoney|int|140", "countGame|int|1",
                                                              "playerName|string|Ann", "sound|int|0"}));
        }
        store.reset();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        if (then == Then::QuitStillLocked) {
            EXPECT_EQ(log.Count({"error [prefs]", "lost"}), 1u);
            EXPECT_EQ(RowsOf(file), std::vector<std::string>{"allMoney|int|100"});
        } else {
            EXPECT_EQ(RowsOf(file).size(), then == Then::WriteAgain ? 4u : 3u);
            EXPECT_EQ(SqlitePreferenceStore::Open(dir.path())->GetInt("allMoney", 0), 140);
        }
    }
}

// Two stores on one file at once (a game refuses a folder another game holds, but a tool or a run
// that only reads may open the file beside it): every write of each reaches the file.
TEST(SqlitePreferenceStore, TwoStoresOnOneFileLoseNoWrite) {
    TempDir dir;
    int start[2] = {-1, -1};
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> writers;
    for (char name : {'a', 'b'}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(start[1]);
            char go = 0;
            if (read(start[0], &go, 1) != 0) _exit(3);
            LogCapture log;
            std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
            for (int i = 0; i < 100; ++i) store->SetInt(std::string(1, name) + std::to_string(i), i);
            _exit(log.lines().empty() ? 0 : 1);
        }
        writers.push_back(child);
    }
    close(start[0]);
    // Closing the pipe lets both go at the same moment.
    close(start[1]);
    for (pid_t child : writers) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a store logged a fault";
    }
    EXPECT_EQ(RowsOf(dir / "prefs.sqlite3").size(), 200u);
}

}  // namespace
