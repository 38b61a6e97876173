#pragma once

#include <filesystem>

// The fatal-signal side of the crash reporter. Everything the handler does is async-signal-safe.
class CrashSignalHandler {
public:
    // On SIGSEGV, SIGABRT, SIGFPE, SIGILL or SIGBUS, writes crashDir/crash-<unix time>-<pid>.txt with
    // the signal name, the time and a backtrace, then re-raises the signal with the default action.
    static void Install(const std::filesystem::path& crashDir);
};
