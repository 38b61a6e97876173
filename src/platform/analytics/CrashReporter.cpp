#include "platform/analytics/CrashReporter.h"

#include "platform/analytics/CrashSignalHandler.h"
#include "platform/runtime/Log.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

namespace {

DependencyStatus CheckCrashFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) return DependencyStatus::UnavailableNoFolder;
    // A report is written while the game dies; find out now whether a file can be.
    std::filesystem::path probe = folder / (".write-check-" + std::to_string(getpid()));
    bool written = static_cast<bool>(std::ofstream(probe) << "ok\n");
    std::filesystem::remove(probe, error);
    return written ? DependencyStatus::Available : DependencyStatus::UnavailableNotWritable;
}

}  // namespace

CrashReporter::CrashReporter(const std::filesystem::path& dataDir) : crashDir_(dataDir / "crashes") {}

CrashReporter::~CrashReporter() {
    if (worker_.joinable()) worker_.join();
}

void CrashReporter::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    if (worker_.joinable()) worker_.join();
    // The worker owns copies of everything it uses; it never reaches back into the reporter.
    auto check = [folder = crashDir_, done = std::move(done)] { done(CheckCrashFolder(folder)); };
    try {
        worker_ = std::thread(check);
    } catch (const std::system_error& error) {
        Log::Warning("crash", "no worker thread ({}); checking on the caller's thread", error.what());
        check();
    }
}

void CrashReporter::BringUp() {
    CrashSignalHandler::Install(crashDir_);
}

const std::filesystem::path& CrashReporter::crashDir() const {
    return crashDir_;
}
