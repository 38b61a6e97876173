#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// The fatal-signal side of the crash reporter. Everything the handler does is async-signal-safe.
class CrashSignalHandler {
public:
    // On SIGSEGV, SIGABRT, SIGFPE, SIGILL or SIGBUS, writes crashDir/crash-<unix time>-<pid>.txt with
    // the signal name, the time, the version and build id and a backtrace (its frames named where
    // the program exports its symbols), then re-raises the signal with the default action.
    static void Install(const std::filesystem::path& crashDir, const std::string& version);
    static bool Installed();
    // Bytes a report carries beside it, as crash-<unix time>-<pid>.replay (the replay of the round
    // being played); they must stay as they are until the next call. Null: none.
    static void Attach(const std::uint8_t* data, std::size_t size);
};
