#include "RenderFixture.h"

#include "platform/geometry/Primitives.h"

#include <vector>

namespace {

using ScreenLayer = RenderFixture;

const Rgba kBlack{0, 0, 0, 255};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

RenderCamera BlackCamera() {
    RenderCamera camera;
    camera.background = {0.0f, 0.0f, 0.0f, 1.0f};
    return camera;
}

TEST_F(ScreenLayer, RectsFollowPivotRotationAndRoundedCorners) {
    struct Probe {
        int x;
        int y;
        bool covered;
    };
    struct Case {
        const char* name;
        ScreenRect rect;
        std::vector<Probe> probes;
    };
    auto rect = [](Vec2 position, Vec2 size, Vec2 pivot, float rotation, float radius) {
        ScreenRect r;
        r.position = position;
        r.size = size;
        r.pivot = pivot;
        r.rotation = rotation;
        r.cornerRadius = radius;
        return r;
    };
    for (const Case& c : {
             Case{"pivot at the top-left", rect({100, 200}, {80, 40}, {0, 0}, 0, 0),
                  {{102, 202, true}, {177, 237, true}, {98, 210, false}, {140, 198, false}, {182, 220, false}}},
             Case{"pivot at the bottom-right", rect({100, 200}, {80, 40}, {1, 1}, 0, 0),
                  {{98, 198, true}, {22, 162, true}, {102, 190, false}, {60, 202, false}}},
             // A wide bar turned a quarter clockwise stands upright about its pivot.
             Case{"quarter turn", rect({270, 480}, {300, 40}, {0.5f, 0.5f}, 90, 0),
                  {{270, 340, true}, {270, 620, true}, {400, 480, false}, {140, 480, false}}},
             // Turned about its left end, clockwise: the bar now hangs down from the pivot.
             Case{"quarter turn about one end", rect({270, 480}, {300, 40}, {0.0f, 0.5f}, 90, 0),
                  {{270, 760, true}, {270, 470, false}, {400, 480, false}}},
             Case{"rounded corners", rect({270, 480}, {200, 200}, {0.5f, 0.5f}, 0, 50),
                  {{270, 480, true}, {172, 480, true}, {270, 382, true}, {173, 383, false}, {367, 577, false},
                   {190, 400, true}}},
         }) {
        SCOPED_TRACE(c.name);
        ScreenRect r = c.rect;
        r.color = kWhite;
        Begin(BlackCamera());
        renderer->DrawScreenRect(r);
        RgbaImage frame = Finish();
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(Near(frame.At(p.x, p.y), p.covered ? Rgba{255, 255, 255, 255} : kBlack)) << "at " << p.x << ", " << p.y;
        }
    }
}

TEST_F(ScreenLayer, DrawsInTheOrderGivenOverTheScene) {
    RenderMaterial material;
    material.color = {1.0f, 0.0f, 0.0f, 1.0f};
    material.unlit = true;
    ScreenRect back;
    back.position = {270, 480};
    back.size = {200, 200};
    back.color = {0.0f, 0.0f, 1.0f, 1.0f};
    ScreenRect front = back;
    front.size = {100, 100};
    front.color = {0.0f, 1.0f, 0.0f, 0.5f};
    Begin(RenderCamera::LookingAt({0, 0, 5}, {}));
    renderer->DrawScreenRect(back);
    renderer->DrawScreenRect(front);
    // A big box fills the frame behind the screen layer.
    renderer->DrawMesh(device->CreateMesh(MakeBox({4, 4, 1})), device->CreateMaterial(material), {});
    RgbaImage frame = Finish();
    EXPECT_TRUE(Near(frame.At(270, 480), {0, 128, 128, 255}));
    EXPECT_TRUE(Near(frame.At(190, 480), kBlue));
    EXPECT_TRUE(Near(frame.At(30, 480), kRed));
}

// A white sphere 200 pixels across in the middle of the frame, between a blue square under it and
// a green bar over it: the quads given before lie under it, those after over it; it is lit from
// the upper left and hides its far side from its own depth.
TEST_F(ScreenLayer, AMeshTakesItsPlaceAmongTheQuads) {
    RenderMaterial white;
    white.specular = 0.0f;
    MeshHandle sphere = device->CreateMesh(MakeSphere(1.0f, 32, 24));
    MaterialHandle material = device->CreateMaterial(white);
    ScreenRect under;
    under.position = {270, 480};
    under.size = {300, 300};
    under.color = {0.0f, 0.0f, 1.0f, 1.0f};
    ScreenRect over = under;
    over.size = {300, 20};
    over.color = {0.0f, 1.0f, 0.0f, 1.0f};
    Begin(BlackCamera());
    // Something in the scene's depth that must not hide the screen mesh.
    renderer->DrawMesh(device->CreateMesh(MakeBox({40, 40, 1})), material, {});
    renderer->DrawScreenRect(under);
    // Pixels up from the bottom: the middle of a 540 x 960 frame.
    renderer->DrawScreenMesh(sphere, material, Mat4::TRS({270, 480, 0}, {}, {100, 100, 100}));
    renderer->DrawScreenRect(over);
    RgbaImage frame = Finish();
    EXPECT_TRUE(Near(frame.At(270, 480), kGreen)) << "the bar given after the mesh lies over it";
    EXPECT_TRUE(Near(frame.At(140, 400), kBlue)) << "the square given before shows round the mesh";
    Rgba upperLeft = frame.At(220, 420);
    Rgba lowerRight = frame.At(320, 540);
    EXPECT_EQ(upperLeft[0], upperLeft[2]) << "a white mesh in white light stays grey";
    EXPECT_GT(Brightness(upperLeft), 200.0f) << "lit where it faces the light";
    EXPECT_LT(Brightness(lowerRight), Brightness(upperLeft) - 40.0f);
    EXPECT_GE(renderer->stats().drawCalls, 3);
    EXPECT_EQ(renderer->stats().meshDraws, 2);
}

// A backdrop lies behind everything: the scene covers it where it has something, and the screen
// layer over both; elsewhere it covers the camera's clear.
TEST_F(ScreenLayer, BackdropLiesBehindTheScene) {
    RenderMaterial material;
    material.color = {1.0f, 0.0f, 0.0f, 1.0f};
    material.unlit = true;
    ScreenRect backdrop;
    backdrop.position = {270, 480};
    backdrop.size = {540, 960};
    backdrop.color = {0.0f, 0.0f, 1.0f, 1.0f};
    ScreenRect front;
    front.position = {270, 480};
    front.size = {60, 60};
    front.color = {0.0f, 1.0f, 0.0f, 1.0f};
    Begin(RenderCamera::LookingAt({0, 0, 5}, {}));
    renderer->DrawScreenRect(front);
    renderer->DrawScreenRect(backdrop, ScreenPass::Backdrop);
    // A small box in the middle of the frame.
    renderer->DrawMesh(device->CreateMesh(MakeBox({1, 1, 1})), device->CreateMaterial(material), {});
    RgbaImage frame = Finish();
    EXPECT_TRUE(Near(frame.At(270, 480), {0, 255, 0, 255})) << "the screen layer over the scene";
    EXPECT_TRUE(Near(frame.At(270, 440), kRed)) << "the scene over the backdrop";
    EXPECT_TRUE(Near(frame.At(20, 20), kBlue)) << "the backdrop over the clear colour";
}

TEST_F(ScreenLayer, RunsOfOneTextureShareADrawCall) {
    struct Case {
        const char* name;
        std::vector<int> textures;  // per rect: 0 plain, 1 or 2 a texture
        int expectedCalls;
    };
    for (const Case& c : {
             Case{"ten plain rects", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
             Case{"two runs", {1, 1, 1, 2, 2}, 2},
             Case{"alternating", {1, 2, 1, 2}, 4},
         }) {
        SCOPED_TRACE(c.name);
        TextureHandle textures[3] = {{}, Checker2x2(), Checker2x2()};
        Begin(BlackCamera());
        for (std::size_t i = 0; i < c.textures.size(); ++i) {
            ScreenRect r;
            r.position = {40.0f + 40.0f * static_cast<float>(i), 100.0f};
            r.size = {30, 30};
            r.texture = textures[c.textures[i]];
            renderer->DrawScreenRect(r);
        }
        Finish();
        EXPECT_EQ(renderer->stats().drawCalls, c.expectedCalls);
        EXPECT_EQ(renderer->stats().quads, static_cast<int>(c.textures.size()));
    }
}

// Each kind of quad has its program: square and rounded rects of one texture are runs of their own.
TEST_F(ScreenLayer, RunsSplitWhereTheKindOfQuadChanges) {
    for (auto [radii, expectedCalls] : {std::pair{std::vector<float>{0, 0, 6, 6}, 2}, {std::vector<float>{0, 6, 0, 6}, 4}}) {
        Begin(BlackCamera());
        for (std::size_t i = 0; i < radii.size(); ++i) {
            ScreenRect r;
            r.position = {40.0f + 40.0f * static_cast<float>(i), 100.0f};
            r.size = {30, 30};
            r.color = kWhite;
            r.cornerRadius = radii[i];
            renderer->DrawScreenRect(r);
        }
        RgbaImage frame = Finish();
        EXPECT_EQ(renderer->stats().drawCalls, expectedCalls);
        EXPECT_TRUE(Near(frame.At(40, 100), {255, 255, 255, 255}));
        // A rounded corner leaves its corner pixel out; a square one covers it.
        EXPECT_TRUE(Near(frame.At(25, 85), {255, 255, 255, 255}));
        EXPECT_TRUE(Near(frame.At(65, 85), radii[1] > 0.0f ? kBlack : Rgba{255, 255, 255, 255}));
    }
}

// The first frames also build every program in every state it is drawn in, into a corner pixel
// that the clear then covers: nothing of it shows, and the frames are drawn as they would be.
TEST_F(ScreenLayer, WarmingUpTheProgramsLeavesNoMarkOnTheFrames) {
    for (int frameNumber = 0; frameNumber < 20; ++frameNumber) {
        SCOPED_TRACE(frameNumber);
        Begin(BlackCamera());
        ScreenRect r;
        r.position = {kWidth * 0.5f, 100.0f};
        r.size = {200, 100};
        r.color = {1.0f, 0.0f, 0.0f, 1.0f};
        renderer->DrawScreenRect(r);
        RgbaImage frame = Finish();
        EXPECT_TRUE(Near(frame.At(0, kHeight - 1), kBlack));
        EXPECT_TRUE(Near(frame.At(1, kHeight - 2), kBlack));
        EXPECT_TRUE(Near(frame.At(kWidth / 2, 100), {255, 0, 0, 255}));
    }
}

// A distance-field page holding one round dot: 0.5 on its edge, rising inside.
TextureHandle DotPage(RenderDevice& device, int size) {
    std::vector<std::uint8_t> field(static_cast<std::size_t>(size * size));
    float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = Length(Vec2{static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half});
            float value = 0.5f + (half * 0.5f - r) / half;
            field[static_cast<std::size_t>(y * size + x)] = static_cast<std::uint8_t>(Clamp01(value) * 255.0f);
        }
    }
    return device.CreateTexture(size, size, field, {TextureFormat::R8, false, false, true});
}

// Along a row through the dot: inside is the glyph colour, outside the background, and the
// edge has a smoothed step between them.
void ExpectSmoothDot(const RgbaImage& frame, int centreX, int y, int radius, Rgba colour) {
    EXPECT_TRUE(Near(frame.At(centreX, y), colour));
    EXPECT_TRUE(Near(frame.At(centreX + radius - 6, y), colour));
    EXPECT_TRUE(Near(frame.At(centreX + radius + 6, y), kBlack));
    int between = 0;
    for (int x = centreX + radius - 4; x <= centreX + radius + 4; ++x) {
        float b = Brightness(frame.At(x, y));
        between += (b > 10.0f && b < Brightness(colour) - 10.0f) ? 1 : 0;
    }
    EXPECT_GE(between, 1);
    EXPECT_LE(between, 4);
}

TEST_F(ScreenLayer, DistanceFieldGlyphsShowASmoothEdgeOnScreenAndInTheWorld) {
    TextureHandle page = DotPage(*device, 64);
    ColoredGlyphQuad glyph{{-100.0f, -100.0f}, {100.0f, 100.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f}};

    Begin(BlackCamera());
    renderer->DrawScreenGlyphs(page, std::span<const ColoredGlyphQuad>(&glyph, 1), Mat4::Translation({270, 480, 0}));
    RgbaImage screen = Finish();
    // The dot's edge lies half way out: 50 pixels from the middle of a 200-pixel quad.
    ExpectSmoothDot(screen, 270, 480, 50, kYellow);

    RenderCamera camera = RenderCamera::LookingAt({0, 0, 5}, {});
    camera.background = {0.0f, 0.0f, 0.0f, 1.0f};
    Begin(camera);
    ColoredGlyphQuad small = glyph;
    small.min = {-1.0f, -1.0f};
    small.max = {1.0f, 1.0f};
    renderer->DrawWorldGlyphs(page, std::span<const ColoredGlyphQuad>(&small, 1), Mat4{});
    RgbaImage world = Finish();
    int radius = static_cast<int>(Project(camera, {0.5f, 0.0f, 0.0f}).x) - kWidth / 2;
    ExpectSmoothDot(world, kWidth / 2, kHeight / 2, radius, kYellow);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

}  // namespace
