#include "platform/analytics/CrashSignalHandler.h"

#include "platform/analytics/BuildId.h"
#include "platform/runtime/Log.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// A handler can only use memory that exists before the crash, so the folder name and the stack
// it runs on (a stack overflow leaves none) are prepared when the handlers are installed.
struct HandlerState {
    char crashDir[1024] = {};
    // The report's lines that name the build.
    char build[256] = {};
    char stack[64 * 1024] = {};
    bool installed = false;
    // Set and read on the main thread, which is also where a fatal signal of the game lands.
    struct Attachment {
        const std::uint8_t* data = nullptr;
        std::size_t size = 0;
    };
    Attachment attachments[2];
    std::atomic<int> attached{-1};
};

HandlerState& State() {
    static HandlerState state;
    return state;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGABRT: return "SIGABRT";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
        case SIGBUS: return "SIGBUS";
    }
    return "unknown signal";
}

// Text built without allocation, cut at the buffer's end.
struct Line {
    char text[1200] = {};
    size_t size = 0;

    void Add(const char* part) {
        for (; *part != '\0' && size + 1 < sizeof text; ++part) text[size++] = *part;
    }
    void Add(unsigned long value) {
        char digits[24] = {};
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0 && size + 1 < sizeof text) text[size++] = digits[--count];
    }
};

void WriteAll(int fd, const void* data, size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t written = write(fd, at, size);
        if (written <= 0) return;
        at += written;
        size -= static_cast<size_t>(written);
    }
}

// The path of a report's file, without its extension.
Line ReportStem(unsigned long seconds) {
    Line path;
    path.Add(State().crashDir);
    path.Add("/crash-");
    path.Add(seconds);
    path.Add("-");
    path.Add(static_cast<unsigned long>(getpid()));
    return path;
}

// The attachment beside the report; true when it was written whole.
bool WriteAttachment(unsigned long seconds) {
    int slot = State().attached.load();
    if (slot < 0) return false;
    const HandlerState::Attachment& attachment = State().attachments[slot];
    Line path = ReportStem(seconds);
    path.Add(".replay");
    int fd = open(path.text, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    WriteAll(fd, attachment.data, attachment.size);
    close(fd);
    return true;
}

void WriteReport(int fd, int signal, unsigned long seconds, bool withReplay) {
    Line header;
    header.Add("signal: ");
    header.Add(SignalName(signal));
    header.Add("\ntime: ");
    header.Add(seconds);
    header.Add(" (unix seconds)\n");
    header.Add(State().build);
    if (withReplay) {
        Line replay = ReportStem(seconds);
        header.Add("replay: ");
        header.Add(replay.text);
        header.Add(".replay (droprace --headless --replay FILE plays the round up to here)\n");
    }
    header.Add("backtrace:\n");
    ssize_t ignored = write(fd, header.text, header.size);
    (void)ignored;
    void* frames[64] = {};
    backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
}

void OnFatalSignal(int signal) {
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    auto seconds = static_cast<unsigned long>(now.tv_sec);
    bool withReplay = WriteAttachment(seconds);
    Line path = ReportStem(seconds);
    path.Add(".txt");
    int fd = open(path.text, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        WriteReport(fd, signal, seconds, withReplay);
        close(fd);
    }
    // SA_RESETHAND put the default action back and SA_NODEFER lets it act at once.
    raise(signal);
}

}  // namespace

void CrashSignalHandler::Install(const std::filesystem::path& crashDir, const std::string& version) {
    HandlerState& state = State();
    const std::string& dir = crashDir.native();
    if (dir.size() >= sizeof state.crashDir) {
        Log::Error("crash", "crash folder path too long, no crash reports: {}", dir);
        return;
    }
    std::memcpy(state.crashDir, dir.c_str(), dir.size() + 1);
    std::string build = fmt::format("version: {:.64}\nbuild id: {}\n", version, ProgramBuildId());
    std::snprintf(state.build, sizeof state.build, "%s", build.c_str());
    // The first backtrace() loads the unwinder, which allocates; do that now, not in the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);
    // An alternate stack someone else set (a sanitizer's, say) stays: it is theirs to free.
    stack_t current = {};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        stack_t stack = {};
        stack.ss_sp = state.stack;
        stack.ss_size = sizeof state.stack;
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
    state.installed = true;
}

bool CrashSignalHandler::Installed() { return State().installed; }

void CrashSignalHandler::Attach(const std::uint8_t* data, std::size_t size) {
    HandlerState& state = State();
    if (data == nullptr) {
        state.attached.store(-1);
        return;
    }
    int slot = state.attached.load() == 0 ? 1 : 0;
    state.attachments[slot] = {data, size};
    state.attached.store(slot);
}
