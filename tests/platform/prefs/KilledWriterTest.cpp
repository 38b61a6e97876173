/*
 * Checks that a write counts as saved once the store call returns, even if the process is then
 * killed. A forked child writes keys without end and sends each index through a pipe after the
 * call; the parent kills it after 200 reports, reopens the folder and looks up each reported key.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#include "PrefsTestFiles.h"
#include "platform/system/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes until killed, reporting the index of each write after the store call returned.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, int reportFd) {
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(folder);
    for (int i = 0; i < 1000000; ++i) {
        if (i % 2 == 0) {
            store->SetInt("key" + std::to_string(i), i);
        } else {
            store->SetString("key" + std::to_string(i), std::to_string(i));
        }
        // Sent only after the store call, so an index in the pipe proves that its write returned.
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(1);
    }
    _exit(0);
}

TEST(SqlitePreferenceStore, KilledWriterLeavesEveryReturnedWriteReadable) {
    TempDir dir;
    int fds[2] = {-1, -1};
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WriteForever(dir.path(), fds[1]);
    }
    // While the parent held a write end, the draining loop below would never see end of file.
    close(fds[1]);
    std::vector<int> returned;
    int index = 0;
    while (returned.size() < 200 && read(fds[0], &index, sizeof index) == sizeof index) returned.push_back(index);
    kill(child, SIGKILL);
    while (read(fds[0], &index, sizeof index) == sizeof index) returned.push_back(index);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // An exit of its own would mean the child was not interrupted while writing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GE(returned.size(), 200u);

    LogCapture log;
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
    int lost = 0;
    for (int i : returned) {
        bool readable = i % 2 == 0 ? store->GetInt("key" + std::to_string(i), -1) == i
                                   : store->GetString("key" + std::to_string(i), "") == std::to_string(i);
        if (!readable) ++lost;
    }
    EXPECT_EQ(lost, 0) << "of " << returned.size() << " writes";
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
