/*
 * Draws platforms with holes through the real device and renderer and reads the frame back. The
 * first test probes single pixels, found by projecting world points with the camera that drew
 * them. The second builds a fuller scene, checks the renderer's counts and saves the picture as a
 * PNG. Both keep the fixture's order of Begin, draws, Finish.
 */
#include "RenderFixture.h"

#include "platform/geometry/HoledDiscMesh.h"
#include "platform/geometry/Primitives.h"

namespace {

using PlatformScene = RenderFixture;

HoledDisc ThreeHoles() {
    HoledDisc disc;
    disc.holes = {{0.0f, 2.0f, 0.7f}, {-1.8f, -1.1f, 0.7f}, {1.8f, -1.0f, 0.7f}};
    return disc;
}

MaterialHandle Lit(RenderDevice& device, Color color) {
    RenderMaterial material;
    material.color = color;
    return device.CreateMaterial(material);
}

TEST_F(PlatformScene, HolesShowWhatLiesBelowTheSlab) {
    HoledDisc disc = ThreeHoles();
    // The view runs along -Y, so the up vector has to be another axis; with -Z, smaller z lies
    // nearer the top of the frame.
    RenderCamera camera = RenderCamera::LookingAt({0.0f, 10.0f, 0.0f}, {}, {0.0f, 0.0f, -1.0f});
    camera.background = {0.0f, 0.0f, 0.0f, 1.0f};
    Begin(camera);
    renderer->DrawMesh(device->CreateMesh(MakeHoledDiscMesh(disc)), Lit(*device, {0.9f, 0.9f, 0.9f, 1.0f}), {});
    RgbaImage frame = Finish();

    for (const DiscHole& hole : disc.holes) {
        EXPECT_TRUE(Near(At(frame, Project(camera, {hole.x, 0.0f, hole.z})), {0, 0, 0, 255})) << "hole at " << hole.x;
        // 0.15 outside the rim: for the hole at x = 1.8 this is x = 2.65. A hole drawn clearly too
        // wide fails here, a missing one fails on the check above.
        Vec3 beside{hole.x + hole.radius + 0.15f, 0.0f, hole.z};
        EXPECT_GT(Brightness(At(frame, Project(camera, beside))), 100.0f) << "beside the hole at " << hole.x;
    }
    EXPECT_GT(Brightness(At(frame, Project(camera, {0.0f, 0.0f, 0.0f}))), 100.0f);
    EXPECT_TRUE(Near(At(frame, Project(camera, {0.0f, 0.0f, disc.radius + 0.2f})), {0, 0, 0, 255}));
}

// A race moment for people to look at: platforms, balls with shadows, cubes and a name tag.
TEST_F(PlatformScene, RaceViewScreenshot) {
    HoledDisc disc = ThreeHoles();
    MeshHandle platform = device->CreateMesh(MakeHoledDiscMesh(disc));
    MeshHandle ball = device->CreateMesh(MakeSphere(0.3f, 32, 16));
    MeshHandle cube = device->CreateMesh(MakeBox({0.35f, 0.35f, 0.35f}));
    MaterialHandle platformLook = Lit(*device, {0.95f, 0.75f, 0.3f, 1.0f});
    MaterialHandle lowerLook = Lit(*device, {0.4f, 0.75f, 0.95f, 1.0f});
    MaterialHandle cubeLook = Lit(*device, {0.9f, 0.3f, 0.45f, 1.0f});
    const Color ballColours[4] = {{1, 1, 1, 1}, {0.3f, 0.9f, 0.4f, 1}, {0.95f, 0.4f, 0.2f, 1}, {0.5f, 0.4f, 0.95f, 1}};
    RenderCamera camera = RenderCamera::LookingAt({0.0f, 5.5f, 6.5f}, {0.0f, -1.5f, 0.0f});
    camera.background = {0.55f, 0.8f, 0.95f, 1.0f};

    Begin(camera);
    renderer->DrawMesh(platform, platformLook, {});
    // The lower platform is turned 50 degrees, so its holes do not line up with those of the upper
    // one.
    renderer->DrawMesh(platform, lowerLook, Mat4::TRS({0, -4, 0}, Quat::AngleAxis(50.0f, {0, 1, 0}), {1, 1, 1}));
    // The height equals the sphere's radius, so the balls touch y = 0, where their shadows are
    // placed.
    const Vec3 balls[4] = {{0.3f, 0.3f, 0.8f}, {-1.0f, 0.3f, 0.2f}, {1.2f, 0.3f, 1.4f}, {-0.4f, 0.3f, -1.6f}};
    for (int i = 0; i < 4; ++i) {
        renderer->DrawMesh(ball, Lit(*device, ballColours[i]), Mat4::Translation(balls[i]));
        renderer->DrawBlobShadow({balls[i].x, 0.0f, balls[i].z}, 0.35f, 0.5f);
    }
    for (int i = 0; i < 12; ++i) {
        float angle = static_cast<float>(i) * 30.0f;
        // Twelve steps of 30 degrees make a full ring of radius 2.6; 0.175 is half a cube's side,
        // so the cubes stand on y = 0.
        Vec3 place = Quat::AngleAxis(angle, {0, 1, 0}) * Vec3{2.6f, 0.175f, 0.0f};
        renderer->DrawMesh(cube, cubeLook, Mat4::TRS(place, Quat::AngleAxis(angle * 1.7f, {0, 1, 0}), {1, 1, 1}));
    }
    RgbaImage frame = Finish();
    // Two platforms, four balls, the cubes and the shadows.
    EXPECT_EQ(renderer->stats().drawCalls, 2 + 4 + 1 + 1);
    // The twelve cubes share a mesh and a material, and the four shadows also go out together, so
    // 22 mesh draws take 8 calls. The platforms and balls differ in material and cost a call
    // apiece.
    EXPECT_EQ(renderer->stats().meshDraws, 2 + 4 + 12 + 4);
    Vec2 firstBall = Project(camera, balls[0]);
    // A loose check that something other than the sky was drawn at the ball's centre; the shaded
    // colour itself is not tested.
    EXPECT_FALSE(Near(At(frame, firstBall), ToBytes(camera.background), 20));
    std::string path = std::string(DROPRACE_BINARY_DIR) + "/screens/render_race_view.png";
    EXPECT_TRUE(frame.SavePng(path));
}

}  // namespace
