#include "platform/prefs/SqlitePreferenceStore.h"

#include "PrefsTestFiles.h"
#include "platform/system/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(SqlitePreferenceStore, ValuesSurviveReopen) {
    TempDir dir;
    {
        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
        store->SetInt("allMoney", 120);
        store->SetInt("countRate", -1);
        store->SetInt("max", INT_MAX);
        store->SetInt("min", INT_MIN);
        store->SetString("playerName", "Zoë \"the\" 'ball'; DROP TABLE prefs; --");
        store->SetString("empty", "");
        store->SetInt("allMoney", 140);
    }
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
    EXPECT_EQ(store->GetInt("allMoney", 0), 140);
    EXPECT_EQ(store->GetInt("countRate", 1), -1);
    EXPECT_EQ(store->GetInt("max", 0), INT_MAX);
    EXPECT_EQ(store->GetInt("min", 0), INT_MIN);
    EXPECT_EQ(store->GetString("playerName", "Player"), "Zoë \"the\" 'ball'; DROP TABLE prefs; --");
    EXPECT_EQ(store->GetString("empty", "Player"), "");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetInt("never", 7), 7);
    EXPECT_FALSE(store->HasKey("never"));
}

TEST(SqlitePreferenceStore, FileIsReadableByOtherTools) {
    TempDir dir;
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
    store->SetInt("sound", 0);
    store->SetString("PersonolizedAdsCheck.NonPersonKey", "1");

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    std::vector<std::string> rows;
    sqlite3_exec(
        db, "SELECT key || '|' || type || '|' || value || '|' || typeof(value) FROM prefs ORDER BY key",
        [](void* out, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
            return 0;
        },
        &rows, nullptr);
    char** mode = nullptr;
    int modeRows = 0;
    int modeColumns = 0;
    sqlite3_get_table(db, "PRAGMA journal_mode", &mode, &modeRows, &modeColumns, nullptr);
    std::string journal = modeRows == 1 ? mode[1] : "";
    sqlite3_free_table(mode);
    sqlite3_close(db);

    EXPECT_EQ(rows, (std::vector<std::string>{"PersonolizedAdsCheck.NonPersonKey|string|1|text",
                                              "sound|int|0|integer"}));
    EXPECT_EQ(journal, "wal");
}

TEST(SqlitePreferenceStore, ReadOfTheOtherTypeGivesTheDefault) {
    TempDir dir;
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
    store->SetString("text", "5");
    store->SetInt("number", 3);
    EXPECT_EQ(store->GetInt("text", 7), 7);
    EXPECT_EQ(store->GetString("number", "x"), "x");

    store->SetInt("text", 9);
    EXPECT_EQ(store->GetInt("text", 7), 9);
    EXPECT_EQ(store->GetString("text", "x"), "x");
}

TEST(SqlitePreferenceStore, DeletedKeyReadsAsAbsentAfterReopen) {
    TempDir dir;
    LogCapture log;
    {
        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
        store->SetInt("PrivacyPolicyApplyWindow.Appear", 1);
        store->SetInt("giftNew", 1);
        store->DeleteKey("PrivacyPolicyApplyWindow.Appear");
        store->DeleteKey("never");
        EXPECT_FALSE(store->HasKey("PrivacyPolicyApplyWindow.Appear"));
    }
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
    EXPECT_EQ(store->GetInt("PrivacyPolicyApplyWindow.Appear", 0), 0);
    EXPECT_EQ(store->GetInt("giftNew", 0), 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST(SqlitePreferenceStore, UnwritableFolderKeepsValuesInMemory) {
    TempDir dir;
    std::ofstream(dir / "file") << "not a folder";
    LogCapture log;
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir / "file" / "data");

    store->SetInt("allMoney", 25);
    EXPECT_EQ(store->GetInt("allMoney", 0), 25);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.Count({"error [prefs]", "prefs.sqlite3", "only for this run"}), 1u);
}

TEST(SqlitePreferenceStore, FailingWritesLogOnceAndNeverThrow) {
    TempDir dir;
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;

    EXPECT_NO_THROW(store->SetInt("countGame", 1));
    EXPECT_NO_THROW(store->SetString("playerName", "Ann"));
    EXPECT_EQ(log.Count({"error [prefs]", "countGame", "locked"}), 1u);
    EXPECT_EQ(log.lines().size(), 1u);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->SetInt("countGame", 2);
    EXPECT_EQ(store->GetInt("countGame", 0), 2);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace

// Where storage copies the save's files out one at a time after each write, the lone database file
// copied then must hold every write that returned.
TEST(SqlitePreferenceStore, RollbackJournalLeavesOneCompleteFileAfterEachWrite) {
    TempDir dir;
    TempDir copied;
    std::filesystem::path file = dir.path() / "prefs.sqlite3";
    int writes = 0;
    PrefsDurability durability{PrefsJournal::Rollback, [&] {
        ++writes;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{"prefs.sqlite3"});
        std::filesystem::copy_file(file, copied.path() / "prefs.sqlite3",
                                   std::filesystem::copy_options::overwrite_existing);
    }};
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path(), durability);
    store->SetInt("allMoney", 120);
    store->SetString("playerName", "Zoë");
    store->DeleteKey("countGame");
    EXPECT_EQ(writes, 3);

    std::unique_ptr<PreferenceStore> copy = SqlitePreferenceStore::Open(copied.path());
    EXPECT_EQ(copy->GetInt("allMoney", 0), 120);
    EXPECT_EQ(copy->GetString("playerName", ""), "Zoë");
}
