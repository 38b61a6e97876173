#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The ad manager: one for the whole run, kept across scene loads. Until the ad networks are
// wired in, no interstitial or video is ever ready, so every opportunity only counts.
class ADS : public Component {
public:
    static inline Ref<ADS> Instance;
    // Interstitial opportunities since the last one shown.
    static inline int countADS = 0;

    // App key of the cross-promotion service: a setting.
    std::string KorvaneID;

    void Awake() override;
    void Start() override;
    // An interstitial opportunity at a screen change, named by the screen left and the one entered.
    void Show(std::string_view currentScene, std::string_view nextScene);
    // Plays a rewarded video for the kind in Var::modeAds when one is ready.
    void ShowVideoAds();
    void ShowBanner();
    void HideBanner();
    void RequestBanner();
    void RequestInterstitial();
    // Whether network A's current interstitial has loaded (the splash waits for it).
    bool IsInterstitialLoaded() const;
    bool IsRewardedReady() const;
    bool IsRewardedUnityReady() const;
};
