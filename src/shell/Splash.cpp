#include "shell/Splash.h"

#include "ads/ADS.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float kWaitSeconds = 0.5f;
constexpr float kTurnSeconds = 1.0f;
}  // namespace

void Splash::Start() {
    // The opportunity at the end of the splash may show an interstitial.
    ADS::countADS = 1;
    StartCoroutine(WaitForInterstitial());
    StartCoroutine(ShowArt());
    if (loading) {
        Tweens::LocalRotateBy(loading->transform(), Vec3{0.0f, 0.0f, 360.0f}, kTurnSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart);
    }
}

// The first frame then draws nothing but the clear: the first picture on screen comes as soon
// as without a splash, and the splash's own drawing waits one frame.
Routine Splash::ShowArt() {
    co_await NextFrame{};
    if (art) art->SetActive(true);
}

Routine Splash::WaitForInterstitial() {
    while (timer >= 0 && !(ADS::Instance && ADS::Instance->IsInterstitialLoaded())) {
        --timer;
        co_await WaitForSeconds{kWaitSeconds};
    }
    if (Prefs().GetInt("PrivacyPolicyApplyWindow.Appear", 0) == 1 && ADS::Instance) ADS::Instance->RequestBanner();
    LoadScene("Game");
    if (ADS::Instance) ADS::Instance->Show("Splash", "Game");
}
