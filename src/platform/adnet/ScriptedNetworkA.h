#pragma once

#include <string>
#include <vector>

#include "platform/adnet/AdNetworkA.h"

// Network A for tests: loads answer as the test says, every request is kept with its extras,
// and a shown video ends when the test says.
class ScriptedNetworkA : public AdNetworkA {
public:
    // At once with an ad, at once without one, or when the test answers.
    enum class Answer { Fill, Fail, Wait };
    enum class Kind { Banner, Interstitial, Video };
    struct Load {
        Kind kind;
        std::string unitId;
        AdRequest request;
    };

    // A banner waits, so a test sees the personalised-ads switch locked until it answers.
    Answer bannerAnswer = Answer::Wait;
    Answer interstitialAnswer = Answer::Fail;
    Answer videoAnswer = Answer::Fail;

    ScriptedNetworkA();
    ~ScriptedNetworkA() override;

    void Initialize(const std::string& appId) override { initializedWith_ = appId; }
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    RewardBasedVideoAd& RewardedVideo() override;

    // Answers the waiting load of the live banner, the current interstitial, or the video.
    void AnswerLoad(Kind kind, bool filled);
    void FinishVideo();
    void CloseVideoEarly();

    const std::string& initializedWith() const { return initializedWith_; }
    const std::vector<Load>& loads() const { return loads_; }
    int interstitialShows() const { return interstitialShows_; }
    int videoShows() const { return videoShows_; }
    bool videoShowing() const { return videoShowing_; }
    // A banner exists, has loaded and is not hidden.
    bool bannerShown() const;
    int bannersMade() const { return bannersMade_; }

private:
    class Banner;
    class Interstitial;
    class Video;
    friend class Banner;
    friend class Interstitial;
    friend class Video;

    void Record(Kind kind, const std::string& unitId, const AdRequest& request);

    std::string initializedWith_;
    std::vector<Load> loads_;
    Banner* banner_ = nullptr;
    Interstitial* interstitial_ = nullptr;
    std::unique_ptr<Video> video_;
    int bannersMade_ = 0;
    int interstitialShows_ = 0;
    int videoShows_ = 0;
    bool videoShowing_ = false;
};
