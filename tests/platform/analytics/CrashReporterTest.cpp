/*
 * Tests the crash reporter's folder check and the reports it writes when a process dies. The check
 * runs on another thread, prepares the crash folder and thins out old reports, so the tests wait
 * for it before they look at the folder. BringUp installs the signal handling and is called only
 * in forked children, which keeps the test process itself unaffected. The parent then judges a
 * child by its exit status and the report it left.
 */
#include "platform/analytics/CrashReporter.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <regex>
#include <thread>

namespace {

// Makes the asynchronous check a blocking call: the callback fills the promise and the future
// waits for it. The thread id travels with the status so that a caller can see where the callback
// ran.
DependencyStatus CheckAndWait(CrashReporter& reporter, std::thread::id* callbackThread = nullptr) {
    std::promise<std::pair<DependencyStatus, std::thread::id>> result;
    reporter.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        result.set_value({status, std::this_thread::get_id()});
    });
    auto [status, thread] = result.get_future().get();
    if (callbackThread != nullptr) *callbackThread = thread;
    return status;
}

TEST(CrashReporter, CheckCreatesTheCrashFolderOnAWorkerThread) {
    TempDir dir;
    CrashReporter reporter(dir.path(), "1.2.3");
    std::thread::id callbackThread;

    EXPECT_EQ(CheckAndWait(reporter, &callbackThread), DependencyStatus::Available);
    EXPECT_NE(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "crashes"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "crashes"));
}

TEST(CrashReporter, CheckFailsWhereNoFolderCanBeMade) {
    TempDir dir;
    // A regular file stands where the base folder should be, so no folder can be created beneath
    // it, whatever the user's permissions.
    std::ofstream(dir / "file") << "x";
    CrashReporter reporter(dir / "file", "1.2.3");

    DependencyStatus status = CheckAndWait(reporter);

    EXPECT_NE(status, DependencyStatus::Available);
    EXPECT_STREQ(DependencyStatusName(status), "UnavailableNoFolder");
}

TEST(CrashReporter, CheckLeavesRoomForOneMoreOfTheNewestReports) {
    TempDir dir;
    std::filesystem::create_directories(dir / "crashes");
    auto now = std::filesystem::file_time_type::clock::now();
    for (int i = 0; i < 13; ++i) {
        // The names do not follow age: i = 1 gives 1007 and i = 2 gives 1001. Keeping the newest
        // by name would therefore keep the wrong files. All 13 names differ because 7 and 13 share
        // no factor.
        std::filesystem::path report = dir / "crashes" / ("crash-" + std::to_string(1000 + (i * 7) % 13) + "-1.txt");
        std::ofstream(report) << i;
        // A higher i is newer, from 100 hours old down to 88. The time is set after the stream has
        // closed, since writing would change it again.
        std::filesystem::last_write_time(report, now - std::chrono::hours(100 - i));
    }
    std::ofstream(dir / "crashes" / "notes.txt") << "support's own file";
    CrashReporter reporter(dir.path(), "1.2.3");

    ASSERT_EQ(CheckAndWait(reporter), DependencyStatus::Available);

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "crashes")) {
        std::ifstream in(entry.path());
        kept.push_back(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    std::sort(kept.begin(), kept.end());
    // Reports 4 to 12 stay, nine in all, and the text file is not counted among them. The order is
    // that of strings, so "10" comes before "4".
    EXPECT_EQ(kept, (std::vector<std::string>{"10", "11", "12", "4", "5", "6", "7", "8", "9", "support's own file"}));
}

TEST(CrashReporter, DestroyedReporterStillCompletesItsCheckFirst) {
    TempDir dir;
    std::atomic<int> calls{0};
    {
        CrashReporter reporter(dir.path(), "1.2.3");
        reporter.CheckAndFixDependenciesAsync([&](DependencyStatus) {
            // The delay makes it likely that the destructor starts while the callback is still
            // running, so the count is right only if the destructor waits.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ++calls;
        });
    }
    EXPECT_EQ(calls.load(), 1);
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CrashReporter, FatalSignalWritesReportAndStillEndsTheProcess) {
    struct Case {
        int signal;
        const char* name;
    };
    for (const Case& c : {Case{SIGSEGV, "SIGSEGV"}, Case{SIGABRT, "SIGABRT"}, Case{SIGFPE, "SIGFPE"},
                          Case{SIGILL, "SIGILL"}, Case{SIGBUS, "SIGBUS"}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        CrashReporter reporter(dir.path(), "1.2.3");
        ASSERT_EQ(CheckAndWait(reporter), DependencyStatus::Available);
        // The crash happens in a child, because the signal has to end the process that raises it.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rlimit noCore = {0, 0};
            // Keeps these deliberate crashes from leaving core files behind.
            setrlimit(RLIMIT_CORE, &noCore);
            reporter.BringUp();
            raise(c.signal);
            // Reached only if the signal did not end the child, and then the parent sees a normal
            // exit and fails the test. _exit also keeps the child from running the test program's
            // own exit handlers.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);

        // The child must die of the very signal it raised, so writing the report and then exiting
        // normally would not pass.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
        std::vector<std::filesystem::path> reports(std::filesystem::directory_iterator(dir / "crashes"), {});
        ASSERT_EQ(reports.size(), 1u);
        // A search from the back that may only match at position 0 tests for a prefix.
        EXPECT_EQ(reports[0].filename().string().rfind("crash-", 0), 0u);
        std::string report = ReadAll(reports[0]);
        EXPECT_NE(report.find(std::string("signal: ") + c.name + "\n"), std::string::npos) << report;
        EXPECT_NE(report.find("\ntime: "), std::string::npos) << report;
        EXPECT_NE(report.find("\nversion: 1.2.3\n"), std::string::npos) << report;
        EXPECT_TRUE(std::regex_search(report, std::regex("\nbuild id: [0-9a-f]{40}\n"))) << report;
        // Frames of libraries, which export their names, are named.
        EXPECT_TRUE(std::regex_search(report, std::regex(R"(libc\.so\.6\([A-Za-z_]\w*\+0x)"))) << report;
        size_t trace = report.find("backtrace:\n");
        ASSERT_NE(trace, std::string::npos) << report;
        // The heading takes 11 characters, so at least 10 more must follow it.
        EXPECT_GT(report.size(), trace + 20) << "no frames in the report";
    }
}

TEST(CrashReporter, KeepsAnAlternateStackSomeoneElseSet) {
    TempDir dir;
    CrashReporter reporter(dir.path(), "1.2.3");
    ASSERT_EQ(CheckAndWait(reporter), DependencyStatus::Available);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        static char theirs[64 * 1024];
        stack_t set = {};
        set.ss_sp = theirs;
        set.ss_size = sizeof theirs;
        // Set before BringUp, which has to notice a stack already in use and leave it alone.
        sigaltstack(&set, nullptr);
        reporter.BringUp();
        stack_t now = {};
        // A null first argument changes nothing and only reads the current setting.
        sigaltstack(nullptr, &now);
        // An expectation failing in the child would not reach the parent, so the exit code carries
        // the answer: 0 for kept, 1 for replaced.
        _exit(now.ss_sp == theirs ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reporter replaced the stack";
}

}  // namespace
