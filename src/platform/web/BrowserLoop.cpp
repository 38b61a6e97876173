#include "platform/web/BrowserLoop.h"

#include "platform/app/AppContext.h"
#include "platform/app/WindowSession.h"
#include "platform/runtime/Log.h"
#include "platform/system/SystemService.h"
#include "platform/text/FontLibrary.h"
#include "platform/web/BrowserPage.h"

#include <emscripten.h>

namespace {

struct BrowserRun {
    std::unique_ptr<AppContext> app;
    WindowRun run;
    std::unique_ptr<WindowSession> session;
    std::function<std::string()> probe;
    std::string lastProbe;
    bool typing = false;
};

// The one run of the page, for the page's calls into the game.
BrowserRun* current = nullptr;

void PlayFrame(void* arg) {
    auto& browser = *static_cast<BrowserRun*>(arg);
    SystemService& system = *browser.app->backends().system;
    if (browser.session->Step([&system] { return system.QuitRequested(); })) {
        Log::Debug("app", "the game has ended; the page stays as it is");
        emscripten_cancel_main_loop();
        return;
    }
    bool typing = SDL_IsTextInputActive() == SDL_TRUE;
    if (typing != browser.typing) BrowserPage::ShowKeyboard(typing);
    browser.typing = typing;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* droprace_probe() {
    if (current == nullptr || !current->probe) return "{}";
    current->lastProbe = current->probe();
    return current->lastProbe.c_str();
}

// Another tab takes play: no frame from here on, so this tab changes nothing more.
extern "C" EMSCRIPTEN_KEEPALIVE void droprace_stop() {
    if (current != nullptr) emscripten_cancel_main_loop();
}

void RunInBrowser(std::unique_ptr<AppContext> app, WindowRun run, std::function<std::string()> probe) {
    auto* browser = new BrowserRun{std::move(app), std::move(run), nullptr, std::move(probe), {}, false};
    browser->session = WindowSession::Open(*browser->app, browser->run);
    if (!browser->session) {
        Log::Error("app", "this browser gives no WebGL 2 context; the game cannot start");
        EM_ASM({ Module.noWebGl(); });
        return;
    }
    // The page ships faces cut to the game's texts; a typed name may need a complete one.
    browser->session->fonts().ExpectLateFaces("/fonts-full", [](const std::string& fileName) {
        BrowserPage::FetchFile("fonts-full/" + fileName, "/fonts-full/" + fileName);
    });
    current = browser;
    // The animation frame's own pace, which follows the screen and stops in a hidden tab.
    emscripten_set_main_loop_arg(PlayFrame, browser, 0, 0);
}
