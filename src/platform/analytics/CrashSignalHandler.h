#pragma once

#include <filesystem>
#include <string>

// The fatal-signal side of the crash reporter. Everything the handler does is async-signal-safe.
class CrashSignalHandler {
public:
    // On SIGSEGV, SIGABRT, SIGFPE, SIGILL or SIGBUS, writes crashDir/crash-<unix time>-<pid>.txt with
    // the signal name, the time, the version and build id and a backtrace (its frames named where
    // the program exports its symbols), then re-raises the signal with the default action.
    static void Install(const std::filesystem::path& crashDir, const std::string& version);
};
