/*
 * Runs the real window loop over a small scene and checks how it handles focus, window placement,
 * F11 and timed screenshots. The fixture builds the context, scene and window settings, and each
 * test passes RunWindowed a callback that ends the run by returning true. Callbacks count their
 * calls and queue SDL events or change the window at chosen counts, so a test reads as a timetable
 * of loop iterations. What the loop did is then read from the game clock, the audio log, the
 * screen size or the files it left.
 */
#include "platform/app/WindowLoop.h"

#include "platform/app/AppContext.h"
#include "platform/app/WindowPlacement.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/geometry/Primitives.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "support/TempDir.h"

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const Color kSky{0.2f, 0.5f, 0.8f, 1.0f};
const Color kBox{0.9f, 0.3f, 0.1f, 1.0f};

// A real window loop over a tiny scene: an unlit box in front of the main camera.
class WindowLoopTest : public ::testing::Test {
protected:
    WindowLoopTest() {
        Backends backends;
        backends.audio = std::make_unique<RecordingAudio>();
        backends.settings = std::make_unique<BuildSettings>();
        app = std::make_unique<AppContext>(std::move(backends), 1);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        // The box keeps its default position, so from here it fills the centre pixel and leaves
        // the corners to the sky, as the screenshot test expects.
        eye->transform().SetPosition({0.0f, 0.0f, 5.0f});
        eye->AddComponent<Camera>()->backgroundColor = kSky;
        auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
        box->mesh = std::make_shared<MeshData>(MakeBox({1.0f, 1.0f, 1.0f}));
        box->sharedMaterial = std::make_shared<Material>();
        box->sharedMaterial->color = kBox;
        // Unlit, so the centre pixel can be compared with kBox itself and not with a shaded
        // colour.
        box->sharedMaterial->unlit = true;
        run.window.hidden = true;
        run.window.vsync = false;
    }

    // The cast holds because the constructor installed a RecordingAudio; with another backend
    // there it would be undefined behaviour.
    RecordingAudio& audio() { return static_cast<RecordingAudio&>(*app->backends().audio); }

    // Queues the event and does not deliver it, so the loop reacts only when it next reads SDL's
    // queue. The window is found through the current GL context, so call this from a callback
    // while the loop is running.
    static void SendWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&event);
    }

    std::unique_ptr<AppContext> app;
    WindowRun run;
};

// The loss queued in call 5 has taken effect by call 6, whose time is the reference. Calls 7 to 10
// must read that same time, the gain queued in call 10 lets the clock go on, and the close queued
// in call 20 ends the run.
TEST_F(WindowLoopTest, LosingFocusHoldsTheGameAndItsSoundsUntilFocusReturns) {
    int iteration = 0;
    double atLoss = 0.0;
    std::vector<double> held;
    double atReturn = 0.0;
    auto script = [&] {
        ++iteration;
        double now = Time::timeAsDouble();
        if (iteration == 5) SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        if (iteration == 6) atLoss = now;
        // Call 10 still counts as held, because its time was read before the gain is queued on the
        // next line.
        if (iteration > 6 && iteration <= 10) held.push_back(now);
        if (iteration == 10) SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        if (iteration == 12) atReturn = now;
        if (iteration == 20) SendWindowEvent(SDL_WINDOWEVENT_CLOSE);
        // A fallback for a loop that ignores the close event; the check for fewer than 30 calls
        // then fails and the test does not hang.
        return iteration > 100;
    };
    if (RunWindowed(*app, run, script) == WindowRunEnd::NoWindow) GTEST_SKIP() << "no display (run under xvfb-run)";

    EXPECT_LT(iteration, 30) << "closing the window ends the loop";
    // Exact equality is meant: a held clock does not advance at all, not even by a tiny step.
    for (double t : held) EXPECT_EQ(t, atLoss);
    EXPECT_GT(Time::timeAsDouble(), atReturn);
    EXPECT_EQ(audio().log(), (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(app->screen().width, 540);
    EXPECT_EQ(app->screen().height, 960);
}

// Moved and resized by the player, the window comes back there at the next launch; a place no
// display shows any more is given up for the middle of the screen.
TEST_F(WindowLoopTest, TheWindowOpensWhereAndHowLargeItWasLeft) {
    TempDir dir;
    run.placementFile = dir / "window.json";
    // A hidden window is not resized, and the callback would then wait for its width in vain.
    run.window.hidden = false;
    int iteration = 0;
    auto moveThenClose = [&] {
        ++iteration;
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        if (iteration == 2) {
            SDL_SetWindowSize(window, 600, 800);
            SDL_SetWindowPosition(window, 150, 90);
        }
        int width = 0;
        SDL_GetWindowSize(window, &width, nullptr);
        // The new size may take some iterations to arrive, so the run ends on seeing it and not at
        // a fixed count. The limit of 3000 ends a run in which it never comes, and the width check
        // below then fails.
        return (width == 600 && iteration > 5) || iteration > 3000;
    };
    if (RunWindowed(*app, run, moveThenClose) == WindowRunEnd::NoWindow) GTEST_SKIP() << "no display (run under xvfb-run)";
    std::optional<WindowPlacement> kept = WindowPlacement::Load(dir / "window.json");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->width, 600);
    EXPECT_EQ(kept->height, 800);

    struct Case {
        const char* name;
        int x;
        bool placed;
    };
    for (const Case& c : {Case{"where it was left", 150, true}, Case{"off every display", 9000, false}}) {
        SCOPED_TRACE(c.name);
        // Written anew before each run, so a case starts from its own placement and not from what
        // an earlier run left in the same file.
        WindowPlacement{c.x, 90, 600, 800, false}.Save(dir / "window.json");
        int shownX = 0;
        int shownWidth = 0;
        int frames = 0;
        auto look = [&] {
            SDL_Window* window = SDL_GL_GetCurrentWindow();
            SDL_GetWindowPosition(window, &shownX, nullptr);
            SDL_GetWindowSize(window, &shownWidth, nullptr);
            return ++frames > 3;
        };
        // A window did open earlier in this test, so failing to get one now is an error and no
        // reason to skip.
        ASSERT_NE(RunWindowed(*app, run, look), WindowRunEnd::NoWindow);
        EXPECT_EQ(shownWidth, 600);
        if (c.placed) {
            EXPECT_EQ(shownX, 150);
        } else {
            // The middle depends on the size of the display, so only a bound far below the saved
            // 9000 is checked.
            EXPECT_LT(shownX, 1280) << "on the screen";
        }
    }
}

TEST_F(WindowLoopTest, F11FillsTheScreenAndTheUiFollowsTheDrawable) {
    int iteration = 0;
    bool fullscreen = false;
    int drawableWidth = 0;
    int drawableHeight = 0;
    // Zero means no resize seen yet, which is unambiguous because the first call is iteration 1.
    int resizedAt = 0;
    // A hidden window is not resized.
    run.window.hidden = false;
    auto script = [&] {
        ++iteration;
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        if (iteration == 3) {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            // Only the type and the scancode are filled in, so the loop has to know the key by its
            // scancode.
            key.key.keysym.scancode = SDL_SCANCODE_F11;
            SDL_PushEvent(&key);
        }
        fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
        // The X server resizes the window in its own time; the loop must see it a frame later.
        if (drawableWidth != 540 && resizedAt == 0) resizedAt = iteration;
        // A change first seen in iteration 7 ends the run in iteration 9, which gives the loop
        // time to pass the new size on to the screen checked below.
        return (resizedAt != 0 && iteration > resizedAt + 1) || iteration > 5000;
    };
    if (RunWindowed(*app, run, script) == WindowRunEnd::NoWindow) GTEST_SKIP() << "no display (run under xvfb-run)";

    EXPECT_TRUE(fullscreen);
    EXPECT_NE(drawableWidth, 540);
    EXPECT_EQ(app->screen().width, drawableWidth);
    EXPECT_EQ(app->screen().height, drawableHeight);
}

TEST_F(WindowLoopTest, ScreenshotIsTakenAtItsGameTime) {
    std::string path = std::string(DROPRACE_BINARY_DIR) + "/screens/window_loop_shot.png";
    // A picture left by an earlier run would otherwise satisfy the checks even if none were saved
    // now.
    std::filesystem::remove(path);
    run.screenshotPath = path;
    run.screenshotAt = 0.25;
    // The callback never asks to stop, so the screenshot itself has to end the run.
    WindowRunEnd end = RunWindowed(*app, run, [] { return false; });
    if (end == WindowRunEnd::NoWindow) GTEST_SKIP() << "no display (run under xvfb-run)";

    ASSERT_EQ(end, WindowRunEnd::ScreenshotSaved);
    EXPECT_GE(Time::timeAsDouble(), 0.25);
    std::optional<RgbaImage> shot = RgbaImage::Decode(ReadFile(path));
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(shot->width, 540);
    // The centre of a 540 by 960 picture, where the box is; the next probe, near a corner, must
    // show the clear colour.
    EXPECT_TRUE(Near(shot->At(270, 480), ToBytes(kBox)));
    EXPECT_TRUE(Near(shot->At(5, 5), ToBytes(kSky)));
}

TEST_F(WindowLoopTest, ARunNobodyPlaysKeepsGoingOutOfFocus) {
    run.screenshotPath = std::string(DROPRACE_BINARY_DIR) + "/screens/window_loop_unfocused.png";
    run.screenshotAt = 0.25;
    run.holdOutOfFocus = false;
    int iteration = 0;
    auto script = [&] {
        // Focus goes in the very first call, long before the screenshot is due at 0.25 s of game
        // time.
        if (++iteration == 1) SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        // A held game would never reach its screenshot; stop it rather than hang.
        return iteration > 2000;
    };
    WindowRunEnd end = RunWindowed(*app, run, script);
    if (end == WindowRunEnd::NoWindow) GTEST_SKIP() << "no display (run under xvfb-run)";
    EXPECT_EQ(end, WindowRunEnd::ScreenshotSaved);
    EXPECT_TRUE(audio().log().empty()) << "nothing paused";
}

}  // namespace
