#include "platform/prefs/SqlitePreferenceStore.h"

#include "PrefsTestFiles.h"
#include "platform/system/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

std::string SizeOfRow(const std::filesystem::path& file, const std::string& key) {
    return FirstText(file, "SELECT type || '|' || length(CAST(value AS BLOB)) FROM prefs WHERE key = '" + key + "'");
}

// A value longer than any the game writes is not loaded: the game uses its default, and the row is
// kept under another key when the game writes its own, as a row it cannot read is.
TEST(SqlitePreferenceStore, ValueLongerThanTheGameWritesIsKeptButNotLoaded) {
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"text", "CAST(zeroblob(5000000) AS TEXT)"},
        {"blob", "zeroblob(5000000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::filesystem::path file = dir / "prefs.sqlite3";
        SqlitePreferenceStore::Open(dir.path());
        ASSERT_EQ(ExecOnFile(file, std::string("INSERT INTO prefs VALUES ('playerName', 'string', ") + c.value +
                                       "), ('countGame', 'int', 7)"),
                  SQLITE_OK);
        LogCapture log;
        {
            std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
            EXPECT_EQ(store->GetString("playerName", "Player"), "Player");
            EXPECT_EQ(store->GetString("playerName", "Player"), "Player");
            EXPECT_TRUE(store->HasKey("playerName"));
            EXPECT_EQ(store->GetInt("countGame", 0), 7);
            store->SetString("playerName", "Ann");
            EXPECT_EQ(store->GetString("playerName", "Player"), "Ann");
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.Count({"warning [prefs]", "\"playerName\" holds 5000000 bytes"}), 1u);
        EXPECT_EQ(SizeOfRow(file, "playerName"), "string|3");
        EXPECT_EQ(SizeOfRow(file, "playerName.unreadable"), "string|5000000");
    }
}

// Rows of keys the game never asks for are left in the file as they are, however many.
TEST(SqlitePreferenceStore, JunkRowsAreLeftInTheFile) {
    TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite3";
    SqlitePreferenceStore::Open(dir.path());
    ASSERT_EQ(ExecOnFile(file, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
                               "INSERT INTO prefs SELECT 'junk' || i, 'string', 'junk' FROM n; "
                               "INSERT INTO prefs VALUES ('countGame', 'int', 7)"),
              SQLITE_OK);
    LogCapture log;
    {
        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
        EXPECT_EQ(store->GetInt("countGame", 0), 7);
        store->SetInt("countGame", 8);
    }
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(RowsOf(file).size(), 50001u);
    EXPECT_EQ(SqlitePreferenceStore::Open(dir.path())->GetInt("countGame", 0), 8);
}

// SQLite's own limit on a file's name is 512 bytes; a save in a deeper folder works the same.
TEST(SqlitePreferenceStore, SaveInAFolderPastSqlitesPathLimitWorks) {
    TempDir dir;
    std::filesystem::path folder = dir.path();
    for (int i = 0; i < 8; ++i) folder /= std::string(100, static_cast<char>('a' + i));
    ASSERT_GT(folder.string().size(), 800u);
    LogCapture log;
    {
        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(folder);
        store->SetInt("countGame", 3);
        store->SetString("playerName", "Ann");
        EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite3-wal"));
    }
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(folder);
    EXPECT_EQ(store->GetInt("countGame", 0), 3);
    EXPECT_EQ(store->GetString("playerName", ""), "Ann");
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite3"));
}

}  // namespace
