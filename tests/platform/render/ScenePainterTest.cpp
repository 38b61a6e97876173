/*
 * Drives ScenePainter with game objects instead of direct draw calls and checks the pixels that
 * come out. Paint runs one game step, lets the painter begin and fill the frame from the scene,
 * then ends it and reads it back. The fixture keeps its own RenderCamera equal to the scene's main
 * camera, so that Project can find where a world point was drawn. The tests change components,
 * materials and textures between paints and compare the frames.
 */
#include "RenderFixture.h"

#include "platform/geometry/HoledDiscMesh.h"
#include "platform/geometry/Primitives.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/render/ScenePainter.h"
#include "platform/runtime/Runtime.h"

namespace {

const Color kSky{0.3f, 0.6f, 0.9f, 1.0f};

// A scene seen from straight above: an unlit holed platform over an unlit floor.
class ScenePainterTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip in the base SetUp returns only from that call, so without this the painter would
        // be built from a null device.
        if (IsSkipped()) return;
        painter = std::make_unique<ScenePainter>(*device);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        camera = RenderCamera::LookingAt({0.0f, 10.0f, 0.0f}, {}, {0.0f, 0.0f, -1.0f});
        // The scene camera takes over the pose of the fixture's camera; if the two drift apart,
        // the probes read the wrong pixels.
        eye->transform().SetPosition(camera.position);
        eye->transform().SetRotation(camera.rotation);
        eye->AddComponent<Camera>()->backgroundColor = kSky;
        // An untagged camera elsewhere must not be the one drawn from.
        GameObject::Create("Other Camera")->AddComponent<Camera>()->backgroundColor = {1.0f, 0.0f, 1.0f, 1.0f};

        // The hole covers x from -2.3 to -0.7 at z = 0, which leaves the mirrored point x = 1.5 on
        // solid slab.
        disc.holes = {{-1.5f, 0.0f, 0.8f}};
        platform = Add("Platform", std::make_shared<MeshData>(MakeHoledDiscMesh(disc)), Unlit({0.9f, 0.8f, 0.2f, 1.0f}), {});
        // The box is 0.2 thick and centred at y = -1.6, so its top, which the probes aim at, lies
        // at y = -1.5.
        floor = Add("Floor", std::make_shared<MeshData>(MakeBox({10.0f, 0.2f, 10.0f})), Unlit({0.2f, 0.8f, 0.3f, 1.0f}),
                    {0.0f, -1.6f, 0.0f});
    }

    // The painter's GPU copies go before the device does.
    void TearDown() override {
        painter.reset();
        RenderFixture::TearDown();
    }

    static MaterialPtr Unlit(Color color) {
        auto material = std::make_shared<Material>();
        material->color = color;
        // With no lighting, a pixel can be compared directly with the material's colour.
        material->unlit = true;
        return material;
    }

    MeshRenderer* Add(const char* name, std::shared_ptr<const MeshData> mesh, MaterialPtr material, Vec3 position) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        // This local hides the fixture's renderer, which draws frames; here it is the component on
        // the new object.
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = std::move(mesh);
        renderer->sharedMaterial = std::move(material);
        return renderer;
    }

    RgbaImage Paint() {
        runtime.Frame(1.0f / 60.0f);
        PixelSize size = window->DrawableSize();
        // Takes the place of Begin: the painter opens the frame itself, and Finish then closes it.
        painter->Paint(*renderer, size.width, size.height);
        return Finish();
    }

    Runtime runtime{1};
    std::unique_ptr<ScenePainter> painter;
    RenderCamera camera;
    HoledDisc disc;
    MeshRenderer* platform = nullptr;
    MeshRenderer* floor = nullptr;
};

TEST_F(ScenePainterTest, DrawsEachRendererInItsMaterialFromTheMainCamera) {
    RgbaImage frame = Paint();
    EXPECT_TRUE(Near(At(frame, Project(camera, {1.5f, 0.0f, 0.0f})), ToBytes(platform->sharedMaterial->color)));
    // Aimed through the hole, so it sees the floor and not the slab.
    EXPECT_TRUE(Near(At(frame, Project(camera, {-1.5f, -1.5f, 0.0f})), ToBytes(floor->sharedMaterial->color)));
    // The corner lies beyond the floor and shows the clear colour; magenta here would mean the
    // untagged camera was used.
    EXPECT_TRUE(Near(frame.At(2, 2), ToBytes(kSky)));

    // Game code changes a material's colour and a texture's pixels; the next frame shows both.
    platform->sharedMaterial->color = {0.1f, 0.2f, 0.9f, 1.0f};
    TexturePtr texture = Texture::Make("stripe", 2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, {1.0f, 0.0f, 0.0f, 1.0f});
    }
    floor->material().mainTexture = texture;
    frame = Paint();
    EXPECT_TRUE(Near(At(frame, Project(camera, {1.5f, 0.0f, 0.0f})), ToBytes(platform->sharedMaterial->color)));
    // The texture multiplies the material's colour: red (1, 0, 0) times the floor's (0.2, 0.8,
    // 0.3) leaves (0.2, 0, 0).
    EXPECT_TRUE(Near(At(frame, Project(camera, {-1.5f, -1.5f, 0.0f})), ToBytes({0.2f, 0.0f, 0.0f, 1.0f})));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, 1.0f});
    }
    // The painter has already drawn this texture, so the new version marks its pixels as changed.
    // White texels then give back the floor's plain colour.
    ++texture->version;
    frame = Paint();
    EXPECT_TRUE(Near(At(frame, Project(camera, {-1.5f, -1.5f, 0.0f})), ToBytes(floor->sharedMaterial->color)));
    // Two meshes and two materials: one call each.
    EXPECT_EQ(renderer->stats().drawCalls, 2);
}

TEST_F(ScenePainterTest, BlobShadowDarkensTheFirstSurfaceBelowTheCaster) {
    struct Case {
        const char* name;
        Vec3 ball;
        float groundY;
    };
    auto ballMesh = std::make_shared<MeshData>(MakeSphere(0.15f, 16, 8));
    // In the second case the shadow must pass the hole and fall on the floor. The camera at height
    // 10 sees that probe along a line crossing y = 0 near x = -1.30, z = 0.30, well inside the
    // hole around x = -1.5 with radius 0.8.
    for (const Case& c : {Case{"over the slab", {1.5f, 0.5f, 0.0f}, 0.0f}, Case{"over the hole", {-1.5f, 0.5f, 0.0f}, -1.5f}}) {
        SCOPED_TRACE(c.name);
        MeshRenderer* ball = Add("Ball", ballMesh, Unlit({1.0f, 1.0f, 1.0f, 1.0f}), c.ball);
        // Beside the ball's own outline, within the shadow's soft core.
        Vec2 probe = Project(camera, {c.ball.x, c.groundY, c.ball.z + 0.35f});
        // The ball is already in the scene for this paint, so the shadow radius is the one thing
        // that changes before the next.
        float lit = Brightness(At(Paint(), probe));
        ball->blobShadowRadius = 1.0f;
        float shaded = Brightness(At(Paint(), probe));
        // At least a tenth darker, yet above 30 percent of the unshaded value: the shadow must
        // show without turning the surface black.
        EXPECT_LT(shaded, lit * 0.9f);
        EXPECT_GT(shaded, lit * 0.3f);
        // Removes the ball and its shadow, so the next case starts from the bare scene.
        Destroy(&ball->gameObject());
    }
}

}  // namespace
