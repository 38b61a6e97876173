#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class AdNetworkA;
class AdNetworkB;
class BannerView;
class InterstitialAd;
class RewardBasedVideoAd;
struct AdRequest;
struct AdReward;
enum class ShowResult;

// The ad manager: one for the whole run, kept across scene loads. It drives ad networks A and B:
// the banner once the privacy terms are accepted, interstitials at screen changes under a
// counting rule, and rewarded videos that pay what the asking screen put in Var::modeAds.
class ADS : public Component {
public:
    static inline Ref<ADS> Instance;
    // Interstitial opportunities since the last one shown; other screens add to it or set it.
    static inline int countADS = 0;

    // The cross-promotion app key.
    std::string KorvaneID;
    // Network A's current interstitial, replaced after every show.
    std::unique_ptr<InterstitialAd> interstitial;
    // Empty before the first banner request.
    std::unique_ptr<BannerView> bannerView;

    ADS();
    ~ADS() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // An interstitial opportunity at a screen change, named by the screen left and the one entered.
    void Show(std::string_view currentScene, std::string_view nextScene);
    // Plays a rewarded video of whichever network has one ready, or says that none is ready.
    void ShowVideoAds();
    void ShowBanner();
    void HideBanner();
    void RequestBanner();
    void RequestInterstitial();
    // Whether network A's current interstitial has loaded (the splash waits for it).
    bool IsInterstitialLoaded() const;
    bool IsRewardedReady() const;
    bool IsRewardedUnityReady() const;

private:
    void RequestAds();
    void InitRewardedVideo();
    void RequestRewardedVideo();
    AdRequest BuildNetworkARequest() const;
    void ShowNetworkAInterstitial();
    Routine RewardToUser();
    void HandleRewardBasedVideoRewarded(const AdReward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleShowResult(ShowResult result);
    void BannerView_OnAdLoaded();
    void BannerView_OnAdFailedToLoad(const std::string& error);

    std::string NetworkBID;
    std::string NetworkBPlacementID;
    std::string NetworkBPlacementIdInter;
    std::string NetworkAID;
    std::string BannerID;
    std::string InterstitialID;
    std::string VideoID;
    // Empty when the game has none, or its identifiers are malformed: that network stays off.
    AdNetworkA* networkA = nullptr;
    AdNetworkB* networkB = nullptr;
    RewardBasedVideoAd* rewardBasedVideo = nullptr;
};
