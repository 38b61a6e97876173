#include "platform/prefs/SqlitePreferenceStore.h"

#include "PrefsTestFiles.h"
#include "platform/system/LogCapture.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

// The room the save's folder has: a small volume of its own where the test may mount one (a
// tmpfs in a mount namespace of the child's, gone with it), else the process's file size limit,
// which fails a write past it with EFBIG as a full volume fails it with ENOSPC.
class Room {
public:
    explicit Room(const std::filesystem::path& folder) : folder_(folder) {
        volume_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                  mount("droprace-test", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
        std::fprintf(stderr, "room: %s\n", volume_ ? "a 256 KiB volume" : "a 32 KiB file size limit");
        signal(SIGXFSZ, SIG_IGN);
        if (!volume_) Limit(32 * 1024);
    }

    // Leaves room for what the save holds now and no more: the rest of the volume goes to another
    // file (as another program would fill it); a limit leaves room for a file of a small save.
    void TakeTheRest() {
        if (!volume_) return;
        int fd = open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::string block(4096, 'f');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        close(fd);
    }

    // Leaves no room at all.
    void TakeAll() {
        TakeTheRest();
        if (!volume_) Limit(4096);
    }

    void GiveBack() {
        if (volume_) std::filesystem::remove(folder_ / "filler");
        if (!volume_) Limit(RLIM_INFINITY);
    }

private:
    static void Limit(rlim_t bytes) {
        rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    std::filesystem::path folder_;
    bool volume_ = false;
};

bool Holds(const std::vector<std::string>& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Rounds of play on a volume with room for the save and nothing more: each write reaches the file
// at once; a write too large for the room waits in memory and goes, with everything after it,
// once room is given back.
TEST(SqlitePreferenceStore, FullDiskKeepsEveryWriteThatHasRoomAndSavesTheRestOnceRoomIsBack) {
    TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite3";
    std::string failures = InChild([&] {
        Room room(dir.path());
        std::string found;
        LogCapture log;
        {
            std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
            store->SetString("playerName", "Ann");
            room.TakeTheRest();
            for (int round = 1; round <= 300; ++round) {
                store->SetInt("countGame", round);
                store->SetInt("allMoney", 20 * round);
                std::vector<std::string> rows = RowsOf(file);
                if (!Holds(rows, "countGame|int|" + std::to_string(round)) ||
                    !Holds(rows, "allMoney|int|" + std::to_string(20 * round))) {
                    found += "round " + std::to_string(round) + " not in the file; ";
                    break;
                }
            }
            if (!log.lines().empty()) found += "logged: " + log.lines()[0] + "; ";

            store->SetString("note", std::string(40000, 'n'));
            store->SetInt("countGame", 301);
            if (Holds(RowsOf(file), "countGame|int|301")) found += "a write without room reached the file; ";
            if (log.Count({"error [prefs]", "cannot save"}) != 1) found += "the full disk not said once; ";
            room.GiveBack();
            store->SetInt("allMoney", 6020);
            if (log.Count({"warning [prefs]", "takes writes again"}) != 1) found += "the return of room not said; ";
        }
        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
        if (store->GetInt("countGame", 0) != 301 || store->GetInt("allMoney", 0) != 6020 ||
            store->GetString("note", "").size() != 40000 || store->GetString("playerName", "") != "Ann") {
            found += "not everything saved once room was back; ";
        }
        if (log.lines().size() != 2) found += "more lines than the failure and the recovery; ";
        return found;
    });
    EXPECT_EQ(failures, "");
}

// A game that starts on a full disk plays with the progress it reads, and saves everything once
// room comes back.
TEST(SqlitePreferenceStore, GameStartedOnAFullDiskSavesOnceRoomIsBack) {
    TempDir dir;
    std::string failures = InChild([&] {
        Room room(dir.path());
        SqlitePreferenceStore::Open(dir.path())->SetInt("countGame", 5);
        room.TakeAll();
        std::string found;
        LogCapture log;
        {
            std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
            if (store->GetInt("countGame", 0) != 5) found += "the progress not read; ";
            store->SetInt("countGame", 6);
            if (log.Count({"error [prefs]", "can be read but not written for now"}) != 1) found += "not said; ";
            room.GiveBack();
            store->SetInt("allMoney", 40);
            if (log.Count({"warning [prefs]", "takes writes again"}) != 1) found += "the return of room not said; ";
        }
        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
        if (store->GetInt("countGame", 0) != 6 || store->GetInt("allMoney", 0) != 40) found += "not saved; ";
        if (log.lines().size() != 2) found += "more lines than the failure and the recovery; ";
        return found;
    });
    EXPECT_EQ(failures, "");
}

// The write-ahead log is folded into the file after every write: however long the run, it holds
// one write at most, so it never fills the disk.
TEST(SqlitePreferenceStore, WriteAheadLogStaysSmallOverManyRounds) {
    TempDir dir;
    std::filesystem::path log = dir / "prefs.sqlite3-wal";
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
    std::uintmax_t largest = 0;
    for (int round = 1; round <= 150; ++round) {
        store->SetInt("countGame", round);
        store->SetInt("allMoney", 20 * round);
        store->SetInt("lockSkin" + std::to_string(round % 11), 0);
        if (round % 7 == 0) store->SetString("playerName", "Player " + std::to_string(round));
        largest = std::max(largest, std::filesystem::file_size(log));
    }
    EXPECT_LE(largest, 32u * 1024u);
    EXPECT_LE(std::filesystem::file_size(dir / "prefs.sqlite3"), 32u * 1024u);
}

}  // namespace
