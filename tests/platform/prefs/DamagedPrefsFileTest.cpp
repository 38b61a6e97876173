#include "platform/prefs/SqlitePreferenceStore.h"

#include "PrefsTestFiles.h"
#include "platform/system/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

void WriteGarbage(const std::filesystem::path& file) {
    std::string bytes;
    for (int i = 0; i < 8192; ++i) bytes.push_back(static_cast<char>((i * 7919) % 251));
    std::ofstream(file, std::ios::binary) << bytes;
}

// A store file whose table pages are overwritten, while its header still reads as SQLite.
void WriteCorruptPages(const std::filesystem::path& file) {
    {
        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(file.parent_path());
        for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 3u * 4096u);
    std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\xab');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SqlitePreferenceStore, DamagedFileIsMovedAsideAndStoreStartsFresh) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"garbage bytes", WriteGarbage},
        {"wrong table",
         [](const std::filesystem::path& f) { ExecOnFile(f, "CREATE TABLE settings (name TEXT, value INTEGER)"); }},
        {"prefs with other columns",
         [](const std::filesystem::path& f) { ExecOnFile(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)"); }},
        {"extra table",
         [](const std::filesystem::path& f) {
             SqlitePreferenceStore::Open(f.parent_path());
             ExecOnFile(f, "CREATE TABLE other (x)");
         }},
        {"corrupt pages", WriteCorruptPages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::filesystem::path file = dir / "prefs.sqlite3";
        c.damage(file);
        std::string original = ReadBytes(file);
        LogCapture log;

        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());

        std::vector<std::filesystem::path> kept = DamagedCopies(dir.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(kept[0]), original);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.Count({"warning [prefs]", kept[0].string(), "damaged"}), 1u);
        EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos);
        EXPECT_EQ(store->GetInt("key1", -1), -1);
        store->SetInt("countGame", 3);
        store.reset();

        store = SqlitePreferenceStore::Open(dir.path());
        EXPECT_EQ(store->GetInt("countGame", 0), 3);
        EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
    }
}

TEST(SqlitePreferenceStore, SecondDamagedFileDoesNotReplaceTheFirstCopy) {
    TempDir dir;
    WriteGarbage(dir / "prefs.sqlite3");
    LogCapture log;
    SqlitePreferenceStore::Open(dir.path());
    std::filesystem::remove(dir / "prefs.sqlite3");
    std::ofstream(dir / "prefs.sqlite3") << "again garbage, but longer than a header would be";

    SqlitePreferenceStore::Open(dir.path());

    EXPECT_EQ(DamagedCopies(dir.path()).size(), 2u);
}

}  // namespace
