#include "platform/app/WindowLoop.h"

#include "platform/app/WindowSession.h"

namespace {

// While the game is held the loop only waits for the window's events.
constexpr int kHeldWaitMs = 100;

}  // namespace

WindowRunEnd RunWindowed(AppContext& app, const WindowRun& run, const std::function<bool()>& done) {
    std::unique_ptr<WindowSession> session = WindowSession::Open(app, run);
    if (!session) return WindowRunEnd::NoWindow;
    while (true) {
        if (session->held()) SDL_WaitEventTimeout(nullptr, kHeldWaitMs);
        if (std::optional<WindowRunEnd> end = session->Step(done)) return *end;
    }
}
