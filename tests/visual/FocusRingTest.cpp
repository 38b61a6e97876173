#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectTransform.h"
#include "race/Var.h"
#include "support/GameHarness.h"
#include "support/GameWindow.h"
#include "support/ScreenCheck.h"

namespace {

// The keys' focus ring as a player sees it on the consent window, the start menu and the shop:
// kept as pictures (build/screens/focus_*.png), and across every side of it, its band or its rim
// stands out at 3:1 or more from what the same pixels show without it.
class FocusRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<GameWindow>(game, 540, 960);
        if (!window->open()) GTEST_SKIP() << "no display with OpenGL ES 3.0 (run under xvfb-run)";
    }

    void ExpectRingStandsOut(const std::string& screen, const std::string& control) {
        SCOPED_TRACE(screen);
        ASSERT_EQ(game.Focused(), control);
        ASSERT_TRUE(game.FocusRingShown());
        KeyNavigation* keys = KeyNavigation::TopMost();
        Transform* ring = keys->items[static_cast<size_t>(keys->focused())]->transform().Find("Highlight");
        ASSERT_NE(ring, nullptr);
        Transform* rim = ring->Find("Rim");
        ASSERT_NE(rim, nullptr);
        RgbaImage ringed = window->Shot("focus_" + screen);
        ring->gameObject().SetActive(false);
        RgbaImage bare = window->Draw();
        ring->gameObject().SetActive(true);
        ScreenArea box = AreaOnScreen(*rim->gameObject().GetComponent<RectTransform>());
        // Inward from the rim's outer edge, across the rim, the band and the gap to the face.
        int depth = static_cast<int>(std::min(30.0f, std::min(box.width(), box.height()) * 0.5f));
        auto standsOut = [&](int x, int y, int stepX, int stepY) {
            float best = 1.0f;
            for (int i = 0; i < depth; ++i) {
                int px = x + stepX * i;
                int py = y + stepY * i;
                if (px < 0 || py < 0 || px >= ringed.width || py >= ringed.height) continue;
                best = std::max(best, ScreenCheck::Contrast(ScreenCheck::ColorOf(ringed.At(px, py)),
                                                            ScreenCheck::ColorOf(bare.At(px, py))));
            }
            return best;
        };
        for (int sample = 1; sample <= 5; ++sample) {
            float along = 0.2f + 0.1f * static_cast<float>(sample);
            int x = static_cast<int>(box.left + box.width() * along);
            int y = static_cast<int>(box.top + box.height() * along);
            int left = static_cast<int>(box.left) + 1;
            int top = static_cast<int>(box.top) + 1;
            int right = static_cast<int>(box.right) - 2;
            int bottom = static_cast<int>(box.bottom) - 2;
            EXPECT_GE(standsOut(x, top, 0, 1), ScreenCheck::kIconContrast) << "top at " << x;
            EXPECT_GE(standsOut(x, bottom, 0, -1), ScreenCheck::kIconContrast) << "bottom at " << x;
            EXPECT_GE(standsOut(left, y, 1, 0), ScreenCheck::kIconContrast) << "left at " << y;
            EXPECT_GE(standsOut(right, y, -1, 0), ScreenCheck::kIconContrast) << "right at " << y;
        }
    }

    GameHarness game{7, SaveStart::Empty};
    std::unique_ptr<GameWindow> window;
};

TEST_F(FocusRingTest, OnTheConsentWindow) {
    game.LoadGame();
    game.RunSeconds(0.5);
    game.PressKey(KeyCode::Tab);
    ExpectRingStandsOut("consent", "ButtonApply");
    game.PressKey(KeyCode::Tab);
    game.PressKey(KeyCode::Tab);
    ExpectRingStandsOut("consent_decline", "ButtonDecline");
}

TEST_F(FocusRingTest, OnTheMenuOverTheCourseAndInTheShop) {
    game.Prefs().SetInt("PrivacyPolicyApplyWindow.Appear", 1);
    game.Prefs().SetInt(Var::COUNT_GAME, 4);
    game.Prefs().SetInt(Var::ALL_MONEY, 640);
    game.LoadGame();
    game.RunSeconds(1.2);
    game.PressKey(KeyCode::Down);
    ExpectRingStandsOut("menu", "ButtonStart");
    game.PressKey(KeyCode::Down);
    ExpectRingStandsOut("menu_shop_button", "ButtonSkins");
    game.PressKey(KeyCode::Submit);
    game.RunSeconds(0.5);
    game.PressKey(KeyCode::Down);
    ExpectRingStandsOut("shop", "ItemSkin1");
}

}  // namespace
