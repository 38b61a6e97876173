/*
 * Renders small scenes through the fixture's device and renderer, then compares pixels of the
 * finished frame with colours worked out by hand or by Lit. Each test creates its meshes and
 * materials, calls Begin with a camera, issues draws and takes the image from Finish. The scenes
 * cover lighting, highlights, unlit colour, instancing, blending order and blob shadows. Draw
 * counts come from the renderer's stats, read after the frame is finished.
 */
#include "RenderFixture.h"

#include "platform/geometry/Primitives.h"

#include <algorithm>

namespace {

// Unlike the colours of the tested surfaces, so a pixel that missed its object is noticed.
const Color kBackground{0.1f, 0.2f, 0.3f, 1.0f};

RenderCamera FrontCamera() {
    RenderCamera camera = RenderCamera::LookingAt({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 0.0f});
    camera.background = kBackground;
    return camera;
}

// The diffuse model the mesh program promises: colour times (ambient + light * cos).
Color Lit(Color base, const RenderLight& light, Vec3 normal) {
    // light.direction points the way the light travels, so it is negated to point toward the
    // light. With the light at sixty degrees the cosine is 0.5; from behind it is -1, which the
    // clamp turns into 0, leaving ambient light alone.
    float diffuse = std::max(0.0f, Dot(normal, Normalize(-light.direction)));
    auto channel = [&](float b, float a, float l) { return b * (a + l * diffuse); };
    return {channel(base.r, light.ambient.r, light.color.r), channel(base.g, light.ambient.g, light.color.g),
            channel(base.b, light.ambient.b, light.color.b), 1.0f};
}

using MeshRender = RenderFixture;

TEST_F(MeshRender, BoxFacingTheCameraShowsItsLitColourOnTheClearColour) {
    struct Case {
        const char* name;
        Vec3 lightDirection;
        Mat4 model;
        // The normal of the face seen in the middle of the frame.
        Vec3 seenNormal;
    };
    const Color base{0.9f, 0.5f, 0.2f, 1.0f};
    const Mat4 cube = Mat4::TRS({}, {}, {1.5f, 1.5f, 1.5f});
    // Turned 30 degrees, then stretched along world x: the true normal is not the turned one
    // stretched, which is what a plain model-matrix transform of normals would give.
    const Mat4 stretched = Mat4::TRS({}, {}, {2.0f, 1.0f, 1.0f}) * Mat4::TRS({}, Quat::AngleAxis(30.0f, {0, 1, 0}), {1, 1, 1});
    // In the last case the turned face has the normal (0.5, 0, 0.866). Stretching x by 2 halves
    // the normal's x, which gives (0.25, 0, 0.866), while the plain model matrix would give (1, 0,
    // 0.866) and a visibly different brightness.
    for (const Case& c : {
             Case{"light head on", {0.0f, 0.0f, -1.0f}, cube, {0.0f, 0.0f, 1.0f}},
             Case{"light at sixty degrees", {0.0f, -std::sqrt(3.0f) * 0.5f, -0.5f}, cube, {0.0f, 0.0f, 1.0f}},
             Case{"light from behind", {0.0f, 0.0f, 1.0f}, cube, {0.0f, 0.0f, 1.0f}},
             Case{"turned then stretched", {-1.0f, 0.0f, -0.3f}, stretched, Normalize(Vec3{0.25f, 0.0f, 0.866f})},
         }) {
        SCOPED_TRACE(c.name);
        RenderLight light;
        light.direction = c.lightDirection;
        renderer->SetLight(light);
        RenderMaterial material;
        material.color = base;
        // No highlight, because Lit models only the ambient and diffuse parts.
        material.specular = 0.0f;
        MeshHandle box = device->CreateMesh(MakeBox({1.0f, 1.0f, 1.0f}));
        MaterialHandle look = device->CreateMaterial(material);

        Begin(FrontCamera());
        renderer->DrawMesh(box, look, c.model);
        RgbaImage frame = Finish();

        EXPECT_TRUE(Near(frame.At(kWidth / 2, kHeight / 2), ToBytes(Lit(base, light, c.seenNormal))));
        // Two opposite corners must still show the clear colour, so the box neither fills the
        // frame nor tints what lies around it.
        EXPECT_TRUE(Near(frame.At(2, 2), ToBytes(kBackground)));
        EXPECT_TRUE(Near(frame.At(kWidth - 3, kHeight - 3), ToBytes(kBackground)));
    }
}

TEST_F(MeshRender, HighlightBrightensTheFaceTowardLightAndEye) {
    RenderLight light;
    light.direction = {0.0f, 0.0f, -1.0f};
    renderer->SetLight(light);
    MeshHandle box = device->CreateMesh(MakeBox({1.5f, 1.5f, 1.5f}));
    RenderMaterial dull;
    dull.color = {0.5f, 0.5f, 0.5f, 1.0f};
    dull.specular = 0.0f;
    RenderMaterial shiny = dull;
    shiny.specular = 0.2f;
    Rgba seen[2] = {};
    // The two frames differ only in the specular value, so subtracting their brightness leaves the
    // highlight alone.
    for (int i = 0; i < 2; ++i) {
        Begin(FrontCamera());
        renderer->DrawMesh(box, device->CreateMaterial(i == 0 ? dull : shiny), {});
        seen[i] = Finish().At(kWidth / 2, kHeight / 2);
    }
    // Light and eye both lie along the normal, so the whole highlight adds.
    EXPECT_NEAR(Brightness(seen[1]) - Brightness(seen[0]), 0.2f * 255.0f * light.color.r, 4.0f);
}

TEST_F(MeshRender, UnlitMaterialShowsItsColourAsItIs) {
    RenderMaterial material;
    material.color = {0.2f, 0.6f, 0.4f, 1.0f};
    // No light is set in this test, and the expected colour is the material's own: lighting must
    // not touch it.
    material.unlit = true;
    Begin(FrontCamera());
    renderer->DrawMesh(device->CreateMesh(MakeSphere(1.0f, 24, 12)), device->CreateMaterial(material), {});
    EXPECT_TRUE(Near(Finish().At(kWidth / 2, kHeight / 2), ToBytes(material.color)));
}

TEST_F(MeshRender, RepeatedMeshesAreDrawnInstancedPerMaterialAndMesh) {
    struct Case {
        const char* name;
        int materials;
        int meshes;
        // One call for each pair of material and mesh in use: 3 x 1 = 3, and 2 x 2 = 4.
        int expectedCalls;
    };
    for (const Case& c : {
             Case{"fifty cubes of one material", 1, 1, 1},
             Case{"fifty cubes in three colours", 3, 1, 3},
             Case{"two meshes in two colours", 2, 2, 4},
         }) {
        SCOPED_TRACE(c.name);
        std::vector<MaterialHandle> materials;
        std::vector<Color> colours;
        for (int i = 0; i < c.materials; ++i) {
            RenderMaterial m;
            // Red, green or blue by index, so a cube drawn with another batch's material is easy
            // to tell.
            m.color = {i == 0 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 2 ? 1.0f : 0.0f, 1.0f};
            m.unlit = true;
            materials.push_back(device->CreateMaterial(m));
            colours.push_back(m.color);
        }
        std::vector<MeshHandle> meshes;
        for (int i = 0; i < c.meshes; ++i) meshes.push_back(device->CreateMesh(MakeBox({0.3f, 0.3f, 0.3f})));
        RenderCamera camera = RenderCamera::LookingAt({0.0f, 0.0f, 12.0f}, {});
        camera.background = kBackground;

        Begin(camera);
        std::vector<Vec3> places;
        for (int i = 0; i < 50; ++i) {
            // Five columns from x = -2 to 2 and ten rows from y = -3.6 to 3.6. The 0.3 cubes do
            // not touch, so each projected centre shows exactly one of them.
            Vec3 place{static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) * 0.8f - 3.6f, 0.0f};
            places.push_back(place);
            // The mesh changes every second cube and the material every cube, so draws 0 to 3
            // cover all four pairs of the last case. Using i for both would only pair equal
            // indices and need two calls. Neighbouring draws differ, so the renderer has to group
            // them itself.
            renderer->DrawMesh(meshes[static_cast<std::size_t>(i / 2 % c.meshes)],
                               materials[static_cast<std::size_t>(i % c.materials)], Mat4::Translation(place));
        }
        RgbaImage frame = Finish();

        EXPECT_EQ(renderer->stats().drawCalls, c.expectedCalls);
        EXPECT_EQ(renderer->stats().meshDraws, 50);
        // Every instance stands at its own place in its own colour.
        for (int i = 0; i < 50; ++i) {
            EXPECT_TRUE(Near(At(frame, Project(camera, places[static_cast<std::size_t>(i)])),
                             ToBytes(colours[static_cast<std::size_t>(i % c.materials)])))
                << "cube " << i;
        }
    }
}

TEST_F(MeshRender, TransparentDrawsBlendOverOpaqueOnesFarToNear) {
    struct Case {
        const char* name;
        bool nearGreenFirst;
    };
    for (const Case& c : {Case{"given near to far", true}, Case{"given far to near", false}}) {
        SCOPED_TRACE(c.name);
        MeshHandle plane = device->CreateMesh(MakePlane({2.0f, 2.0f}));
        auto material = [this](Color colour, bool transparent) {
            RenderMaterial m;
            m.color = colour;
            m.unlit = true;
            m.transparent = transparent;
            return device->CreateMaterial(m);
        };
        MaterialHandle red = material({1.0f, 0.0f, 0.0f, 1.0f}, false);
        // Blended far to near, red falls from 255 to 128 to 64, blue ends at 64 and green at 128.
        // In the wrong order blue and green would change places.
        MaterialHandle blue = material({0.0f, 0.0f, 1.0f, 0.5f}, true);
        MaterialHandle green = material({0.0f, 1.0f, 0.0f, 0.5f}, true);
        // Planes stood up to face the camera, at z = 0 (red), 1 (blue) and 2 (green).
        Quat upright = Quat::AngleAxis(90.0f, {1, 0, 0});
        // The quarter turn about x points the plane's upward normal along +z, toward the camera.
        auto at = [&upright](float z) { return Mat4::TRS({0.0f, 0.0f, z}, upright, {1.0f, 1.0f, 1.0f}); };

        Begin(FrontCamera());
        if (c.nearGreenFirst) renderer->DrawMesh(plane, green, at(2.0f));
        renderer->DrawMesh(plane, blue, at(1.0f));
        if (!c.nearGreenFirst) renderer->DrawMesh(plane, green, at(2.0f));
        // The opaque plane is handed over last in both cases, yet must be drawn first; otherwise
        // there would be nothing under the transparent ones to blend with.
        renderer->DrawMesh(plane, red, at(0.0f));
        RgbaImage frame = Finish();

        // Red, then blue over it by half, then green over that by half.
        EXPECT_TRUE(Near(frame.At(kWidth / 2, kHeight / 2), {64, 128, 64, 255}, 4));
    }
}

TEST_F(MeshRender, BlobShadowDarkensTheGroundUnderItByItsOpacity) {
    struct Case {
        float opacity;
        // The part of the ground's brightness left in the middle of the shadow, 1 - opacity.
        float expectedShare;
    };
    for (const Case& c : {Case{0.0f, 1.0f}, Case{0.5f, 0.5f}, Case{1.0f, 0.0f}}) {
        SCOPED_TRACE(c.opacity);
        RenderMaterial ground;
        ground.color = {0.8f, 0.8f, 0.8f, 1.0f};
        ground.unlit = true;
        // The camera looks straight down, so the frame's up direction is given as -z; the y axis
        // would be parallel to the view.
        RenderCamera camera = RenderCamera::LookingAt({0.0f, 6.0f, 0.0f}, {}, {0.0f, 0.0f, -1.0f});
        Begin(camera);
        renderer->DrawMesh(device->CreateMesh(MakePlane({8.0f, 8.0f})), device->CreateMaterial(ground), {});
        // Two shadows on opposite sides show that each keeps its own place although they share a
        // draw.
        renderer->DrawBlobShadow({1.0f, 0.0f, 0.0f}, 0.5f, c.opacity);
        renderer->DrawBlobShadow({-1.0f, 0.0f, 0.0f}, 0.5f, c.opacity);
        RgbaImage frame = Finish();

        // The point (0, 0, 2) lies well outside both discs and gives the unshaded brightness, 0.8
        // x 255 = 204.
        float open = Brightness(At(frame, Project(camera, {0.0f, 0.0f, 2.0f})));
        EXPECT_NEAR(open, 0.8f * 255.0f, 2.0f);
        for (float x : {1.0f, -1.0f}) {
            EXPECT_NEAR(Brightness(At(frame, Project(camera, {x, 0.0f, 0.0f}))), open * c.expectedShare, 6.0f);
            // Soft: half way to its rim the disc is lighter than at its middle, unless it is not there.
            float halfWay = Brightness(At(frame, Project(camera, {x + 0.25f, 0.0f, 0.0f})));
            // With opacity 0.5 the middle is near 102, and half way out must be at least 112. With
            // opacity 0 there is no disc, so only a tolerance of 2 below the open ground is
            // allowed.
            EXPECT_GE(halfWay, open * c.expectedShare + (c.opacity > 0.0f ? 10.0f : -2.0f));
        }
        // All shadows share one draw, after the ground's.
        EXPECT_EQ(renderer->stats().drawCalls, 2);
    }
}

}  // namespace
