#include "ads/ADS.h"

#include "ads/KorvaneAdsIcon.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"

void ADS::Awake() {
    if (Instance) {
        Destroy(&gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(&gameObject());
}

void ADS::Start() {
    if (const BuildSettings* settings = Service<BuildSettings>()) KorvaneID = settings->promoAppKey;
    KorvaneAdsIcon::LoadAd(KorvaneID, *this);
}

void ADS::Show(std::string_view currentScene, std::string_view nextScene) {
    Log::Debug("ads", "no interstitial ready going from {} to {}", currentScene, nextScene);
    ++countADS;
}

void ADS::ShowVideoAds() { Log::Debug("ads", "no rewarded video ready"); }

void ADS::ShowBanner() {}
void ADS::HideBanner() {}
void ADS::RequestBanner() {}
void ADS::RequestInterstitial() {}
bool ADS::IsInterstitialLoaded() const { return false; }
bool ADS::IsRewardedReady() const { return false; }
bool ADS::IsRewardedUnityReady() const { return false; }
