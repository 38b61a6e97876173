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
    if (loading) {
        Tweens::LocalRotateBy(loading->transform(), Vec3{0.0f, 0.0f, 360.0f}, kTurnSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart);
    }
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
