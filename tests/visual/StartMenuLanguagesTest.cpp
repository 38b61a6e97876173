#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/render/RgbaImage.h"
#include "support/TempDir.h"
#include "texts/PrivacyPolicyApplyWindow.h"

namespace {

// The language is chosen once per process, so each language runs the game binary on its own and
// looks at the start menu it saved: the menu of a player who accepted the privacy policy before.
// No interstitial fills, so the splash hands over after its 3.5 s and nothing covers the menu.
std::optional<RgbaImage> StartMenuIn(const std::string& language, const TempDir& dir) {
    SqlitePreferenceStore::Open(dir / "data")->SetInt(PrivacyPolicyApplyWindow::PrefsKeyAppear, 1);
    std::string shot = (dir / ("start_menu_" + language + ".png")).string();
    std::string settings = (dir / "no_interstitials.json").string();
    std::ofstream(settings) << R"({"adNetworkAInterstitialFill": {"loadSeconds": 0, "fillRate": 0},
                                 "adNetworkBInterstitialFill": {"loadSeconds": 0, "fillRate": 0}})";
    std::string command = std::string(DROPRACE_BINARY_DIR) + "/droprace --lang " + language + " --data-dir '" +
                          (dir / "data").string() + "' --settings '" + settings + "' --screenshot '" + shot +
                          "' --at 4.8 > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    std::ifstream in(shot, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<RgbaImage> image = RgbaImage::Decode(bytes);
    std::filesystem::create_directories(std::string(DROPRACE_BINARY_DIR) + "/screens");
    std::filesystem::copy_file(shot, std::string(DROPRACE_BINARY_DIR) + "/screens/start_menu_" + language + ".png",
                               std::filesystem::copy_options::overwrite_existing);
    return image;
}

bool Near(std::array<std::uint8_t, 4> pixel, Color colour, int tolerance) {
    auto channel = [&](int index, float value) { return std::abs(pixel[index] - static_cast<int>(value * 255.0f)) <= tolerance; };
    return channel(0, colour.r) && channel(1, colour.g) && channel(2, colour.b);
}

// Bright red and green, as white and the warm yellow are and the button's green is not.
bool IsLabelInk(std::array<std::uint8_t, 4> pixel) { return pixel[0] > 180 && pixel[1] > 180; }

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    void Add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    bool empty() const { return right < 0; }
    // Inside the box with its corners rounded by `radius`, where a button face covers the scene.
    bool ContainsRounded(int x, int y, float radius) const {
        float cx = std::clamp(static_cast<float>(x), left + radius, right - radius);
        float cy = std::clamp(static_cast<float>(y), top + radius, bottom - radius);
        return std::hypot(x - cx, y - cy) <= radius - 1.0f;
    }
};

class StartMenuLanguagesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StartMenuLanguagesTest, StartButtonCarriesItsLabelInsideIt) {
    TempDir dir;
    std::optional<RgbaImage> image = StartMenuIn(GetParam(), dir);
    ASSERT_TRUE(image.has_value()) << "the game saved no start menu";
    // The start button is the one large patch of its green on the screen.
    Box button;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if (Near(image->At(x, y), palette::kStart, 6)) button.Add(x, y);
        }
    }
    ASSERT_FALSE(button.empty());
    EXPECT_GT(button.right - button.left, image->width / 3);
    // The label pulses between a warm yellow and white on the deep green: its ink stays clear of
    // the button's rounded edge.
    float radius = 0.3f * static_cast<float>(button.bottom - button.top);
    Box ink;
    int inkPixels = 0;
    for (int y = button.top; y <= button.bottom; ++y) {
        for (int x = button.left; x <= button.right; ++x) {
            if (button.ContainsRounded(x, y, radius) && IsLabelInk(image->At(x, y))) {
                ink.Add(x, y);
                ++inkPixels;
            }
        }
    }
    EXPECT_GT(inkPixels, 200) << "glyphs drawn";
    ASSERT_FALSE(ink.empty());
    EXPECT_GT(ink.left, button.left + 8);
    EXPECT_LT(ink.right, button.right - 8);
    EXPECT_GT(ink.top, button.top + 4);
    EXPECT_LT(ink.bottom, button.bottom - 4);
}

INSTANTIATE_TEST_SUITE_P(Languages, StartMenuLanguagesTest, ::testing::Values("en", "ar", "th", "ja", "ru", "vi"));

}  // namespace
