/*
 * Plays ad network A from a script, drawing nothing. Each load is recorded, then answered from the
 * preset answer for its kind or later through AnswerLoad. The network keeps plain pointers to the
 * newest banner and interstitial, which their callers own, and owns the one video itself. Shows
 * are counted, and a showing video stays up until FinishVideo or CloseVideoEarly ends it.
 */
#include "platform/adnet/ScriptedNetworkA.h"

class ScriptedNetworkA::Banner : public BannerView {
public:
    Banner(ScriptedNetworkA& network, std::string unitId) : network_(network), unitId_(std::move(unitId)) {
        network_.banner_ = this;
    }
    ~Banner() override {
        // A newer banner may have taken the place; only the current one clears it. The destructor
        // uses the network, which must therefore outlive its ads.
        if (network_.banner_ == this) network_.banner_ = nullptr;
    }

    void LoadAd(const AdRequest& request) override {
        network_.Record(Kind::Banner, unitId_, request);
        loaded = false;
        // Unless told to wait, the callback runs inside LoadAd, before it returns.
        if (network_.bannerAnswer != Answer::Wait) Answer(network_.bannerAnswer == Answer::Fill);
    }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void Destroy() override {
        // Once forgotten, the banner is no longer reached by AnswerLoad and bannerShown is false.
        if (network_.banner_ == this) network_.banner_ = nullptr;
    }
    void Answer(bool filled) {
        loaded = filled;
        if (filled && onAdLoaded) onAdLoaded();
        if (!filled && onAdFailedToLoad) onAdFailedToLoad("no fill");
    }

    bool loaded = false;
    bool visible = true;

private:
    ScriptedNetworkA& network_;
    std::string unitId_;
};

class ScriptedNetworkA::Interstitial : public InterstitialAd {
public:
    Interstitial(ScriptedNetworkA& network, std::string unitId) : network_(network), unitId_(std::move(unitId)) {
        network_.interstitial_ = this;
    }
    ~Interstitial() override {
        if (network_.interstitial_ == this) network_.interstitial_ = nullptr;
    }

    void LoadAd(const AdRequest& request) override {
        network_.Record(Kind::Interstitial, unitId_, request);
        // Wait also leaves this false, until AnswerLoad sets it.
        loaded = network_.interstitialAnswer == Answer::Fill;
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (!loaded) return;
        // One load pays for one show; a second Show does nothing.
        loaded = false;
        ++network_.interstitialShows_;
    }

    bool loaded = false;

private:
    ScriptedNetworkA& network_;
    std::string unitId_;
};

class ScriptedNetworkA::Video : public RewardBasedVideoAd {
public:
    explicit Video(ScriptedNetworkA& network) : network_(network) {}

    void LoadAd(const AdRequest& request, const std::string& unitId) override {
        network_.Record(Kind::Video, unitId, request);
        loaded = network_.videoAnswer == Answer::Fill;
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (!loaded || network_.videoShowing_) return;
        loaded = false;
        ++network_.videoShows_;
        network_.videoShowing_ = true;
    }

    bool loaded = false;

private:
    ScriptedNetworkA& network_;
};

ScriptedNetworkA::ScriptedNetworkA() : video_(std::make_unique<Video>(*this)) {}
// Defined here, where Video is complete and can be deleted.
ScriptedNetworkA::~ScriptedNetworkA() = default;

std::unique_ptr<BannerView> ScriptedNetworkA::CreateBanner(const std::string& unitId) {
    ++bannersMade_;
    return std::make_unique<Banner>(*this, unitId);
}

std::unique_ptr<InterstitialAd> ScriptedNetworkA::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<Interstitial>(*this, unitId);
}

RewardBasedVideoAd& ScriptedNetworkA::RewardedVideo() { return *video_; }

void ScriptedNetworkA::Record(Kind kind, const std::string& unitId, const AdRequest& request) {
    loads_.push_back({kind, unitId, request});
}

// Answers the newest ad of a kind; only a banner runs callbacks, the others just change what
// IsLoaded returns.
void ScriptedNetworkA::AnswerLoad(Kind kind, bool filled) {
    switch (kind) {
        case Kind::Banner:
            if (banner_ != nullptr) banner_->Answer(filled);
            break;
        case Kind::Interstitial:
            if (interstitial_ != nullptr) interstitial_->loaded = filled;
            break;
        case Kind::Video:
            video_->loaded = filled;
            break;
    }
}

void ScriptedNetworkA::FinishVideo() {
    if (!videoShowing_) return;
    // The reward comes before the close, while videoShowing_ is still true, so a Show from this
    // callback does nothing.
    if (video_->onAdRewarded) video_->onAdRewarded(AdReward{"reward", 1.0});
    CloseVideoEarly();
}

void ScriptedNetworkA::CloseVideoEarly() {
    if (!videoShowing_) return;
    // Cleared before the callback, so onAdClosed can load and show the next video.
    videoShowing_ = false;
    if (video_->onAdClosed) video_->onAdClosed();
}

bool ScriptedNetworkA::bannerShown() const { return banner_ != nullptr && banner_->loaded && banner_->visible; }
