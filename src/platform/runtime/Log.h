#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Debug, Warning, Error };

// One line per message, tagged with the subsystem that writes it: "[prefs] ...".
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

    template <typename... Args>
    static void Debug(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, tag, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, tag, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, tag, fmt::format(format, std::forward<Args>(args)...));
    }
    // An error followed by the caller's stack, for faults that must be traced to their caller.
    static void ErrorWithTrace(std::string_view tag, std::string_view message);

    static void Write(LogLevel level, std::string_view tag, std::string_view message);
    // Tests capture lines here; an empty sink restores stderr.
    static void SetSink(Sink sink);
    // Debug lines are dropped unless enabled (--verbose, tests that read them).
    static void SetDebugEnabled(bool enabled);
};
