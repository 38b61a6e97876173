#include "platform/prefs/SqlitePreferenceStore.h"

#include "PrefsTestFiles.h"
#include "platform/system/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A file too large to be checked whole at start, whose damage shows only where a row is read:
// the file is kept aside and a fresh one holds what was read before and written after.
TEST(SqlitePreferenceStore, DamageFoundWhileReadingALargeSaveKeepsWhatWasRead) {
    TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite3";
    SqlitePreferenceStore::Open(dir.path());
    ASSERT_EQ(ExecOnFile(file, "PRAGMA journal_mode = DELETE; INSERT INTO prefs VALUES ('countGame', 'int', 7); "
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                               "INSERT INTO prefs SELECT 'junk' || i, 'string', hex(randomblob(2000)) FROM n; "
                               "INSERT INTO prefs VALUES ('allMoney', 'int', 1234)"),
              SQLITE_OK);
    // The table's first leaf, which holds the first row, countGame's.
    std::string page = FirstText(file, "SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf' ORDER BY path");
    if (page.empty()) GTEST_SKIP() << "this SQLite has no dbstat table to find the page by";
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 1u << 20);
    std::fill_n(bytes.begin() + (std::stoi(page) - 1) * 4096, 4096, '\xab');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    LogCapture log;
    {
        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
        EXPECT_EQ(store->GetInt("allMoney", 0), 1234);
        EXPECT_EQ(store->GetInt("countGame", 0), 0);
        store->SetInt("countGame", 8);
    }
    ASSERT_EQ(DamagedCopies(dir.path()).size(), 1u);
    EXPECT_GE(std::filesystem::file_size(DamagedCopies(dir.path())[0]), bytes.size());
    EXPECT_EQ(log.Count({"warning [prefs]", "is damaged", "saving what was read from it in a fresh one"}), 1u);
    EXPECT_EQ(RowsOf(file), (std::vector<std::string>{"allMoney|int|1234", "countGame|int|8"}));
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
