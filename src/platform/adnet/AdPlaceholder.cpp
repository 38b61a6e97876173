#include "platform/adnet/AdPlaceholder.h"

#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

AdPlaceholder* AdPlaceholder::Present(const Template& view, Timing timing, const std::string& network,
                                      std::function<void()> onCompleted, std::function<void(bool)> onClosed) {
    auto* shown = Instantiate<AdPlaceholder>(view, nullptr);
    if (shown == nullptr) return nullptr;
    DontDestroyOnLoad(&shown->gameObject());
    shown->timing_ = timing;
    shown->onCompleted_ = std::move(onCompleted);
    shown->onClosed_ = std::move(onClosed);
    if (shown->caption) shown->caption->text = network;
    shown->Refresh();
    return shown;
}

// One closed this frame is still there until the frame's end, but no longer showing.
AdPlaceholder* AdPlaceholder::Showing() {
    for (AdPlaceholder* shown : FindObjectsOfType<AdPlaceholder>()) {
        if (!shown->closed_) return shown;
    }
    return nullptr;
}

bool AdPlaceholder::closable() const { return elapsed_ >= timing_.closableAfter; }

void AdPlaceholder::Update() {
    if (closed_) return;
    // The back key is the ad's while it covers the screen, as an ad's own window takes it: it
    // closes the ad once that may be closed, and never reaches the game below.
    if (Input::GetKey(KeyCode::Escape)) {
        Runtime::Current().keys().Consume(KeyCode::Escape);
        Close();
        if (closed_) return;
    }
    elapsed_ += Time::deltaTime();
    bool video = timing_.videoSeconds > 0.0f;
    if (video && !completed_ && elapsed_ >= timing_.videoSeconds) {
        completed_ = true;
        if (onCompleted_) onCompleted_();
    }
    Refresh();
}

void AdPlaceholder::Refresh() {
    if (closeButton) closeButton->SetActive(closable());
    if (timing_.videoSeconds <= 0.0f) return;
    float left = std::max(0.0f, timing_.videoSeconds - elapsed_);
    // Frame steps add up in floats: a hair over a whole second still reads as that second.
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(left - 1e-3f)));
    if (progress) progress->SetFillAmount(1.0f - left / timing_.videoSeconds);
}

void AdPlaceholder::Close() {
    if (closed_ || !closable()) return;
    closed_ = true;
    Destroy(&gameObject());
    if (onClosed_) onClosed_(completed_);
}
