/*
 * Checks what RenderDevice hands out and how the renderer copes with it: refused input, an encoded
 * picture that makes its way to the screen, destroyed meshes and edited materials. Loads are
 * judged by the handle and the log lines, draws by pixels read back from a hidden window.
 */
#include "RenderFixture.h"

#include "platform/geometry/Primitives.h"

#include <functional>

namespace {

using RenderDeviceLoads = RenderFixture;

TEST_F(RenderDeviceLoads, BadInputGivesAnInvalidHandleAndOneLogLine) {
    struct Case {
        const char* name;
        // Returns whether the load gave a valid handle, so the handles' different types fit one
        // table.
        std::function<bool(RenderDevice&)> loadsValid;
    };
    const std::vector<std::uint8_t> notAPicture{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    // The second case passes 15 bytes for 16 texels, too few even at one byte per texel.
    for (const Case& c : std::vector<Case>{
             {"damaged picture", [&](RenderDevice& d) { return d.LoadTexture(notAPicture).isValid(); }},
             {"too few pixels", [](RenderDevice& d) { return d.CreateTexture(4, 4, std::vector<std::uint8_t>(15)).isValid(); }},
             {"no size", [](RenderDevice& d) { return d.CreateTexture(0, 4, {}).isValid(); }},
             {"index past the vertices",
              [](RenderDevice& d) {
                  MeshData mesh = MakeBox({1, 1, 1});
                  // Valid indices end at size - 1, so this is the smallest one out of range.
                  mesh.indices[4] = static_cast<std::uint32_t>(mesh.vertices.size());
                  return d.CreateMesh(mesh).isValid();
              }},
             {"empty mesh", [](RenderDevice& d) { return d.CreateMesh(MeshData{}).isValid(); }},
         }) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the load, so the count below belongs to that load
        // alone.
        LogLines log;
        EXPECT_FALSE(c.loadsValid(*device));
        EXPECT_EQ(log.lines.size(), 1u);
        // rfind from position 0 can match only at the very start, so this tests the prefix, which
        // is the log tag.
        for (const std::string& line : log.lines) EXPECT_EQ(line.rfind("render: ", 0), 0u) << line;
    }
}

TEST_F(RenderDeviceLoads, EncodedPictureLoadsAndDraws) {
    RgbaImage picture{2, 1, {10, 200, 30, 255, 250, 240, 5, 255}};
    std::string path = std::string(DROPRACE_BINARY_DIR) + "/screens/two_texels.png";
    ASSERT_TRUE(picture.SavePng(path));
    TextureHandle texture = device->LoadTexture(ReadFile(path), {TextureFormat::Rgba8, false, false, false});
    ASSERT_TRUE(texture.isValid());
    ASSERT_NE(device->FindTexture(texture), nullptr);
    EXPECT_EQ(device->FindTexture(texture)->width, 2);

    ScreenRect rect;
    rect.position = {270, 480};
    // Centred on x = 270, the rect spans 170 to 370 and gives each of the two texels 100 pixels.
    // The probes at 220 and 320 sit on the texel centres, where smoothing between texels would not
    // change the colour.
    rect.size = {200, 100};
    rect.texture = texture;
    Begin(RenderCamera{});
    renderer->DrawScreenRect(rect);
    RgbaImage frame = Finish();
    EXPECT_TRUE(Near(frame.At(220, 480), {10, 200, 30, 255}));
    EXPECT_TRUE(Near(frame.At(320, 480), {250, 240, 5, 255}));
}

TEST_F(RenderDeviceLoads, DestroyedThingsAreSkippedNotDrawn) {
    RenderMaterial material;
    material.color = {1.0f, 0.0f, 0.0f, 1.0f};
    material.unlit = true;
    MeshHandle box = device->CreateMesh(MakeBox({2, 2, 2}));
    MaterialHandle look = device->CreateMaterial(material);
    MeshHandle gone = device->CreateMesh(MakeBox({2, 2, 2}));
    device->DestroyMesh(gone);
    // A stale handle is looked up and found missing, rather than leading to freed data.
    EXPECT_EQ(device->FindMesh(gone), nullptr);
    // Ids are not reused: a new mesh does not answer to the old handle.
    MeshHandle next = device->CreateMesh(MakeBox({1, 1, 1}));
    EXPECT_FALSE(next == gone);
    EXPECT_EQ(device->FindMesh(gone), nullptr);

    LogLines log;
    RenderCamera camera = RenderCamera::LookingAt({0, 0, 5}, {});
    camera.background = {0.0f, 0.0f, 0.0f, 1.0f};
    for (int frame = 0; frame < 3; ++frame) {
        Begin(camera);
        renderer->DrawMesh(gone, look, {});
        renderer->DrawMesh(box, MaterialHandle{}, {});
        Finish();
        EXPECT_EQ(renderer->stats().drawCalls, 0);
    }
    // Three frames with two bad draws apiece, a destroyed mesh and an empty material handle, yet
    // one line in all: a mistake repeated every frame must not flood the log.
    EXPECT_EQ(log.lines.size(), 1u);

    // The same mesh with a good material still draws, so the skipped calls leave the renderer
    // usable.
    Begin(camera);
    renderer->DrawMesh(box, look, {});
    EXPECT_TRUE(Near(Finish().At(kWidth / 2, kHeight / 2), kRed));
}

TEST_F(RenderDeviceLoads, MaterialEditsShowInTheNextFrame) {
    RenderMaterial material;
    material.color = {1.0f, 0.0f, 0.0f, 1.0f};
    material.unlit = true;
    MeshHandle box = device->CreateMesh(MakeBox({2, 2, 2}));
    MaterialHandle look = device->CreateMaterial(material);
    RenderCamera camera = RenderCamera::LookingAt({0, 0, 5}, {});
    Begin(camera);
    renderer->DrawMesh(box, look, {});
    EXPECT_TRUE(Near(Finish().At(kWidth / 2, kHeight / 2), kRed));

    // FindMaterial gives access to the device's own material, so the edit needs no new handle and
    // no further call before the next draw.
    device->FindMaterial(look)->color = {0.0f, 0.0f, 1.0f, 1.0f};
    Begin(camera);
    // The last argument is a colour given with this draw; white must leave the material's blue
    // unchanged.
    renderer->DrawMesh(box, look, {}, {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_TRUE(Near(Finish().At(kWidth / 2, kHeight / 2), kBlue));
    device->DestroyMaterial(look);
    EXPECT_EQ(device->FindMaterial(look), nullptr);
}

}  // namespace
