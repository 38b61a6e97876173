#pragma once

#include "platform/analytics/DependencyStatus.h"

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

// Writes a report under crashes/ in the data folder when the game dies of a fatal signal; the
// folder keeps the newest kKeptReports.
class CrashReporter {
public:
    static constexpr int kKeptReports = 10;

    // version: the game's, written into each report.
    CrashReporter(const std::filesystem::path& dataDir, std::string version);
    // Waits for a check still running, so its completion never outlives the reporter.
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    // Makes sure, on a worker thread, that the crash folder exists and takes files, and removes the
    // oldest reports so that the next one makes kKeptReports at most; done gets the status on that
    // thread and must not touch game state.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // Installs the handlers for SIGSEGV, SIGABRT, SIGFPE, SIGILL and SIGBUS.
    void BringUp();

    const std::filesystem::path& crashDir() const;

private:
    std::filesystem::path crashDir_;
    std::string version_;
    std::thread worker_;
};
