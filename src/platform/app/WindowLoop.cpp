#include "platform/app/WindowLoop.h"

#include "platform/app/AppContext.h"
#include "platform/app/StartTimeline.h"
#include "platform/app/WindowFrame.h"
#include "platform/audio/AudioService.h"
#include "platform/input/SdlInput.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"
#include "platform/system/SystemService.h"

#include <SDL.h>

#include <algorithm>

namespace {

// A long stall (a breakpoint, a dragged window) must not become one huge physics step.
constexpr double kMaxStep = 0.1;
// While out of focus the loop only waits for the window's events.
constexpr int kUnfocusedWaitMs = 100;

// The tag the text stack takes: it tells the CJK faces apart and picks the line breaking.
std::string TextLanguage(SystemService* system) {
    switch (system != nullptr ? system->Language() : SystemLanguage::Unknown) {
        case SystemLanguage::Japanese:
            return "ja";
        case SystemLanguage::Korean:
            return "ko";
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return "zh-Hans";
        case SystemLanguage::ChineseTraditional:
            return "zh-Hant";
        case SystemLanguage::Thai:
            return "th";
        default:
            return "en";
    }
}

// What the window's own events ask of the loop; the rest go to the input devices.
struct WindowState {
    bool quit = false;
    bool focused = true;
    // The window's picture was lost (uncovered, resized) and must be drawn again.
    bool exposed = false;
};

void HandleWindowEvent(const SDL_Event& event, Window& window, WindowState& state, AudioService* audio,
                       bool holdOutOfFocus) {
    if (event.type == SDL_QUIT) state.quit = true;
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && event.key.repeat == 0) {
        window.ToggleFullscreen();
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != window.id()) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            state.quit = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!holdOutOfFocus) break;
            if (state.focused && audio != nullptr) audio->PauseAll();
            state.focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!state.focused && audio != nullptr) audio->ResumeAll();
            state.focused = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            state.exposed = true;
            break;
        default:
            break;
    }
}

// The UI, the pointer mapping and the frame take the drawable's current size.
void FitToDrawable(const Window& window, AppContext& app, SdlInput& input, WindowFrame& frame) {
    PixelSize drawable = window.DrawableSize();
    PixelSize points = window.Size();
    app.screen() = UiScreen{drawable.width, drawable.height};
    input.SetScreen({static_cast<float>(drawable.width), static_cast<float>(drawable.height)},
                    points.width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(points.width) : 1.0f);
    frame.SetSize(drawable.width, drawable.height);
}

}  // namespace

WindowRunEnd RunWindowed(AppContext& app, const WindowRun& run, const std::function<bool()>& done) {
    std::unique_ptr<Window> window = Window::Open(run.window);
    if (!window) return WindowRunEnd::NoWindow;
    RenderDevice device;
    std::unique_ptr<Renderer> renderer = Renderer::Create(device);
    if (!renderer) return WindowRunEnd::NoWindow;
    SdlInput input(app.events(), app.runtime().keys());
    WindowFrame frame(device, *renderer, TextLanguage(app.backends().system.get()), input.touchStick(),
                      app.backends().settings->fontFolder);
    if (!frame.HasTextFaces()) return WindowRunEnd::NoTextFaces;
    Runtime& runtime = app.runtime();
    runtime.AddSystem(&frame);
    AudioService* audio = app.backends().audio.get();

    WindowState state;
    WindowRunEnd end = WindowRunEnd::Quit;
    StartTimeline timeline(run.started);
    Uint64 last = SDL_GetPerformanceCounter();
    while (!state.quit && !done()) {
        bool wasFocused = state.focused;
        SDL_Event event;
        if (!state.focused && SDL_WaitEventTimeout(&event, kUnfocusedWaitMs) != 0) {
            HandleWindowEvent(event, *window, state, audio, run.holdOutOfFocus);
            input.Handle(event);
        }
        while (SDL_PollEvent(&event) != 0) {
            HandleWindowEvent(event, *window, state, audio, run.holdOutOfFocus);
            input.Handle(event);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double step = std::min(kMaxStep, static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
        last = now;
        if (state.quit) break;
        FitToDrawable(*window, app, input, frame);
        // The time spent out of focus is not game time; the held picture is only redrawn.
        if (!state.focused || !wasFocused) {
            if (state.exposed) {
                frame.Draw();
                window->SwapBuffers();
            }
            state.exposed = false;
            continue;
        }
        state.exposed = false;
        input.EndEvents(FindObjectOfType<VirtualJoystick>());
        runtime.Frame(static_cast<float>(step));

        if (run.screenshotPath && Time::timeAsDouble() >= run.screenshotAt) {
            end = renderer->SaveScreenshotPng(*run.screenshotPath) ? WindowRunEnd::ScreenshotSaved : WindowRunEnd::ScreenshotFailed;
            break;
        }
        window->SwapBuffers();
        timeline.FrameShown(runtime.scenes());
    }
    runtime.RemoveSystem(&frame);
    if (run.screenshotPath && end == WindowRunEnd::Quit) {
        Log::Error("app", "the game ended at {:.2f} s, before the screenshot at {:.2f} s", Time::timeAsDouble(), run.screenshotAt);
        return WindowRunEnd::ScreenshotFailed;
    }
    return end;
}
