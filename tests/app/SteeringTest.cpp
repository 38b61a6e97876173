/*
 * Pushes a finger, the mouse, a key and a virtual game controller in four directions and checks
 * that the ball rolls the same way on the screen. CheckAllDevices makes each push through
 * ScreenHeading, which runs a few frames, turns the ball's velocity into a screen direction with
 * Project and lets go again. The test does this for the game's own camera and again with the
 * camera's rig turned.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "platform/graphics/Camera.h"
#include "platform/input/SdlInput.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ScenePainter.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "race/ControllerLvl.h"
#include "race/Player.h"
#include "support/GameHarness.h"

namespace {

// Finger positions, the input's screen and the projection all use this size; they must agree, or a
// push would not match the heading measured.
constexpr Vec2 kScreen{1080.0f, 1920.0f};

// SDL gives touches as shares of the window, so pixel (540, 1500) is sent as (0.5, 0.78125).
SDL_Event Finger(Uint32 type, Vec2 pixels) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 3;
    event.tfinger.x = pixels.x / kScreen.x;
    event.tfinger.y = pixels.y / kScreen.y;
    return event;
}

// Motion and button events keep their position in different members of SDL's union, so the type
// decides which is filled.
SDL_Event Mouse(Uint32 type, Vec2 pixels) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<Sint32>(pixels.x);
        event.motion.y = static_cast<Sint32>(pixels.y);
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(pixels.x);
        event.button.y = static_cast<Sint32>(pixels.y);
    }
    return event;
}

SDL_Event Key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    return event;
}

// Where on the screen the ball heads, for whichever device is held: up on the device must be up
// the screen and right must be right, as the camera shows the course, however the camera is turned.
class SteeringTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.LoadGame();
        game.RunSeconds(1.2);
        ASSERT_TRUE(game.Tap("ButtonStart"));
        game.RunFrames(2);
        ASSERT_TRUE(ControllerLvl::isGame);
        input = std::make_unique<SdlInput>(*game.runtime().services().Get<EventSystem>(), game.runtime().keys());
        input->SetScreen(kScreen, 1.0f);
    }
    // The joystick is closed before its virtual device is detached. Null and -1 mark what was
    // never opened, as when SetUp fails early.
    void TearDown() override {
        input.reset();
        if (stick != nullptr) SDL_JoystickClose(stick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
    }

    // Axis values set on the virtual stick become events only in SDL_JoystickUpdate. Fingers,
    // mouse and keys skip the queue and go straight to Handle.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) input->Handle(event);
    }

    // The screen direction of the ball's roll while `hold` keeps a device pushed.
    Vec2 ScreenHeading(const std::function<void()>& hold, const std::function<void()>& release) {
        hold();
        // The device is pushed once and stays held; EndEvents comes before each frame so that the
        // game sees the input of that frame.
        for (int frame = 0; frame < 3; ++frame) {
            input->EndEvents(FindObjectOfType<VirtualJoystick>());
            game.RunFrames(1);
        }
        Vec3 at = Player::instance->transform().position();
        Vec3 velocity = Player::instance->GetComponent<Rigidbody>()->velocity();
        // The heading runs from the ball to where it would be in 0.1 s. The vertical speed is
        // dropped, so a bounce or fall does not pass for steering up or down.
        Vec2 heading = Project(at + Vec3{velocity.x, 0.0f, velocity.z} * 0.1f) - Project(at);
        release();
        // One more frame with the device let go, so that the next one does not start with this
        // push still held.
        input->EndEvents(FindObjectOfType<VirtualJoystick>());
        game.RunFrames(1);
        float length = Length(heading);
        // A ball at rest gives a zero heading, which is not divided by its length and then fails
        // the 0.95 check.
        return length > 0.0f ? heading * (1.0f / length) : heading;
    }

    static Vec2 Project(Vec3 point) {
        RenderCamera camera = ScenePainter::ViewOf(Camera::main());
        Mat4 clip = camera.Projection(kScreen.x / kScreen.y) * camera.View();
        Vec3 p = clip.TransformPoint(point);
        // The w of the clip position is worked out from the matrix's last row for the perspective
        // divide. Screen y grows downwards, hence the minus: a point in the middle of the view
        // lands on (540, 960), one at the top edge on y 0.
        float w = clip.at(3, 0) * point.x + clip.at(3, 1) * point.y + clip.at(3, 2) * point.z + clip.at(3, 3);
        return {(p.x / w * 0.5f + 0.5f) * kScreen.x, (0.5f - p.y / w * 0.5f) * kScreen.y};
    }

    void CheckAllDevices(const std::string& camera) {
        SCOPED_TRACE(camera);
        struct Push {
            const char* name;
            Vec2 finger;
            SDL_Scancode key;
            Sint16 axisX;
            Sint16 axisY;
            Vec2 screen;
        };
        // Up is negative y for the finger offset, the stick's axis and the expected screen
        // direction alike. The keys mix W and D with the down and left arrows, so both sets are
        // used.
        for (const Push& push : {Push{"up", {0.0f, -200.0f}, SDL_SCANCODE_W, 0, -32768, {0.0f, -1.0f}},
                                 Push{"down", {0.0f, 200.0f}, SDL_SCANCODE_DOWN, 0, 32767, {0.0f, 1.0f}},
                                 Push{"right", {200.0f, 0.0f}, SDL_SCANCODE_D, 32767, 0, {1.0f, 0.0f}},
                                 Push{"left", {-200.0f, 0.0f}, SDL_SCANCODE_LEFT, -32768, 0, {-1.0f, 0.0f}}}) {
            SCOPED_TRACE(push.name);
            const Vec2 press{540.0f, 1500.0f};
            Vec2 byFinger = ScreenHeading(
                [&] {
                    input->Handle(Finger(SDL_FINGERDOWN, press));
                    input->Handle(Finger(SDL_FINGERMOTION, press + push.finger));
                },
                [&] { input->Handle(Finger(SDL_FINGERUP, press + push.finger)); });
            Vec2 byMouse = ScreenHeading(
                [&] {
                    input->Handle(Mouse(SDL_MOUSEBUTTONDOWN, press));
                    input->Handle(Mouse(SDL_MOUSEMOTION, press + push.finger));
                },
                [&] { input->Handle(Mouse(SDL_MOUSEBUTTONUP, press + push.finger)); });
            Vec2 byKey = ScreenHeading([&] { input->Handle(Key(SDL_KEYDOWN, push.key)); },
                                       [&] { input->Handle(Key(SDL_KEYUP, push.key)); });
            Vec2 byController = ScreenHeading(
                [&] {
                    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, push.axisX);
                    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, push.axisY);
                    Pump();
                },
                [&] {
                    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
                    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0);
                    Pump();
                });
            for (Vec2 heading : {byFinger, byMouse, byKey, byController}) {
                // Both are unit vectors, so this is the cosine of the angle between them: above
                // 0.95 allows about 18 degrees either way.
                EXPECT_GT(heading.x * push.screen.x + heading.y * push.screen.y, 0.95f) << heading.x << ", " << heading.y;
            }
        }
    }

    GameHarness game{3};
    std::unique_ptr<SdlInput> input;
    int device = -1;
    SDL_Joystick* stick = nullptr;
};

TEST_F(SteeringTest, EveryDeviceSteersTheWayTheCameraShows) {
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    // The events SDL queued when the controller was attached reach the input before any axis
    // moves.
    Pump();
    CheckAllDevices("the game's camera");
    // Turned a quarter round the course, the camera still sets which way is up.
    GameObject* rig = game.Find("CameraRig");
    ASSERT_NE(rig, nullptr);
    // The expected screen directions stay the same, so the ball must now roll a quarter turn
    // differently over the course for the same push.
    rig->transform().SetRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
    game.RunFrames(1);
    CheckAllDevices("a camera turned a quarter round");
}

}  // namespace
