#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/WindowFrame.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/TouchJoystick.h"
#include "platform/render/Renderer.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/Window.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextShaper.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScreen.h"
#include "support/GameHarness.h"
#include "texts/PrivacyLocalizator.h"

namespace {

using ConsentLanguage = PrivacyLocalizator::Language;

struct Language {
    const char* tag;
    ConsentLanguage consent;
};
const Language kLanguages[] = {{"en", ConsentLanguage::English},
                               {"ar", ConsentLanguage::Arabic},
                               {"th", ConsentLanguage::Thai},
                               {"hi", ConsentLanguage::Hindi},
                               {"ja", ConsentLanguage::Japan}};

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

void PrintTo(const ScreenShape& shape, std::ostream* out) { *out << shape.name; }

struct Box {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    void Add(float x, float y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    bool empty() const { return right < left; }
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    // Inside with the corners rounded by radius, by half a pixel of edge.
    bool ContainsRounded(float x, float y, float radius) const {
        float cx = std::clamp(x, left + radius, right - radius);
        float cy = std::clamp(y, top + radius, bottom - radius);
        return std::hypot(x - cx, y - cy) <= radius + 0.5f && x >= left - 0.5f && x <= right + 0.5f &&
               y >= top - 0.5f && y <= bottom + 0.5f;
    }
};

Box ScreenBox(const RectTransform& rect) {
    Box box;
    for (Vec2 corner : rect.ScreenCorners()) box.Add(corner.x, corner.y);
    return box;
}

// The panel a label is drawn on: its nearest ancestor with a visible picture.
const Image* PanelUnder(const Text& label) {
    for (Transform* at = label.transform().parent(); at != nullptr; at = at->parent()) {
        const Image* image = at->gameObject().GetComponent<Image>();
        if (image != nullptr && image->color.a > 0.5f) return image;
    }
    return nullptr;
}

float Luminance(std::array<std::uint8_t, 4> c) {
    auto linear = [](std::uint8_t v) {
        float s = static_cast<float>(v) / 255.0f;
        return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c[0]) + 0.7152f * linear(c[1]) + 0.0722f * linear(c[2]);
}

float Contrast(std::array<std::uint8_t, 4> a, std::array<std::uint8_t, 4> b) {
    float la = Luminance(a);
    float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

int Difference(std::array<std::uint8_t, 4> a, std::array<std::uint8_t, 4> b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

class ConsentWindowTest : public ::testing::TestWithParam<ScreenShape> {
protected:
    void SetUp() override {
        WindowOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.hidden = true;
        options.vsync = false;
        window = Window::Open(options);
        if (!window) GTEST_SKIP() << "no display with OpenGL ES 3.0 (run under xvfb-run)";
        device = std::make_unique<RenderDevice>();
        renderer = Renderer::Create(*device);
        ASSERT_NE(renderer, nullptr);
    }

    // A frame drawn by the window's own draw step, without game time passing: the course stands
    // still, so two frames differ only by what the test changed.
    RgbaImage Draw(GameHarness& game) {
        game.runtime().Frame(0.0f);
        std::optional<RgbaImage> image = renderer->ReadPixels();
        EXPECT_TRUE(image.has_value());
        return image.value_or(RgbaImage{});
    }

    void CheckLanguage(const Language& language);

    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<Renderer> renderer;
    TouchJoystick touchStick;
};

void ConsentWindowTest::CheckLanguage(const Language& language) {
    const ScreenShape& shape = GetParam();
    GameHarness game(3, SaveStart::Empty);
    // The consent language is chosen by the first lookup; a later setting stands, as for the
    // languages no device reports (Hindi).
    PrivacyLocalizator::ChosenLanguage();
    PrivacyLocalizator::activeLanguage = language.consent;
    WindowFrame frame(*device, *renderer, language.tag, touchStick);
    PixelSize size = window->DrawableSize();
    ASSERT_EQ(size.width, shape.width);
    frame.SetSize(size.width, size.height);
    game.runtime().AddSystem(&frame);
    *game.runtime().services().Get<UiScreen>() = UiScreen{size.width, size.height};
    game.LoadGame();
    game.RunSeconds(0.5);
    RgbaImage shot = Draw(game);
    std::string name = std::string("consent_") + language.tag + "_" + shape.name + ".png";
    EXPECT_TRUE(shot.SavePng(std::string(DROPRACE_BINARY_DIR) + "/screens/" + name));

    GameObject* consent = game.Find("PrivacyPolicyApplyWindow");
    ASSERT_NE(consent, nullptr) << "a first launch asks";
    Box card = ScreenBox(*game.Find("ConsentCard")->GetComponent<RectTransform>());
    EXPECT_GE(card.left, 0.0f);
    EXPECT_GE(card.top, 0.0f);
    EXPECT_LE(card.right, static_cast<float>(size.width));
    EXPECT_LE(card.bottom, static_cast<float>(size.height));
    Box close = ScreenBox(*game.Find("ButtonCancelPolicy")->GetComponent<RectTransform>());
    EXPECT_EQ((close.left + close.right) * 0.5f < (card.left + card.right) * 0.5f,
              PrivacyLocalizator::ReadsRightToLeft(language.consent))
        << "the close button sits where the texts end";

    std::vector<Selectable*> controls;
    consent->GetComponentsInChildren<Selectable>(controls);
    EXPECT_GE(controls.size(), 5u);
    for (Selectable* control : controls) {
        Box box = ScreenBox(*control->gameObject().GetComponent<RectTransform>());
        EXPECT_GE(std::min(box.width(), box.height()), 44.0f) << control->gameObject().name << " is big enough to tap";
    }

    FontLibrary fonts("", language.tag);
    TextShaper shaper(fonts);
    std::vector<Text*> labels;
    consent->GetComponentsInChildren<Text>(labels);
    EXPECT_GE(labels.size(), 7u);
    for (Text* label : labels) {
        SCOPED_TRACE(label->gameObject().name + " \"" + label->text + "\"");
        ASSERT_FALSE(label->text.empty());
        for (const ShapedGlyph& glyph : shaper.Shape(label->text, 32.0f)->glyphs) {
            EXPECT_NE(glyph.glyph, 0u) << "missing glyph at byte " << glyph.cluster;
        }
        // The label's ink: what changes when it alone is not drawn.
        label->SetEnabled(false);
        RgbaImage without = Draw(game);
        label->SetEnabled(true);
        const Image* panel = PanelUnder(*label);
        ASSERT_NE(panel, nullptr);
        Box box = ScreenBox(*panel->rectTransform());
        float pixelsPerUnit = box.height() / panel->rectTransform()->rect().height;
        float radius = panel->sprite ? panel->sprite->cornerRadius * pixelsPerUnit : 0.0f;
        Box own = ScreenBox(*label->rectTransform());
        Box ink;
        int inkPixels = 0;
        int outside = 0;
        std::vector<float> contrasts;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (Difference(shot.At(x, y), without.At(x, y)) < 30) continue;
                ++inkPixels;
                ink.Add(static_cast<float>(x), static_cast<float>(y));
                float px = static_cast<float>(x) + 0.5f;
                float py = static_cast<float>(y) + 0.5f;
                if (!box.ContainsRounded(px, py, radius) || !own.ContainsRounded(px, py, 0.0f)) ++outside;
                contrasts.push_back(Contrast(shot.At(x, y), without.At(x, y)));
            }
        }
        EXPECT_GT(inkPixels, 40) << "glyphs drawn";
        EXPECT_EQ(outside, 0) << "ink outside its rect or its panel " << panel->gameObject().name;
        ASSERT_FALSE(contrasts.empty());
        // The glyphs' cores, not their smoothed edges: the upper tenth of the ink.
        std::sort(contrasts.begin(), contrasts.end());
        float core = contrasts[contrasts.size() * 9 / 10];
        EXPECT_GE(core, 4.5f) << "contrast against what lies behind";
    }
    game.runtime().RemoveSystem(&frame);
}

TEST_P(ConsentWindowTest, EveryLabelFitsItsPanelReadablyAndEveryControlIsBigEnough) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.tag);
        CheckLanguage(language);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConsentWindowTest,
                         ::testing::Values(ScreenShape{"portrait", 540, 960}, ScreenShape{"landscape", 1280, 720}),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
