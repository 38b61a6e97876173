#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

class GameObject;
class Image;
class Text;

// What a simulated network shows in place of a full-screen ad, on game time. The look is the
// template's (the game builds it); the template binds its close button to Close(). The back key
// closes it too, and the game below does not see that key meanwhile.
class AdPlaceholder final : public Component {
public:
    struct Timing {
        // The close button stays hidden this long.
        float closableAfter = 0.0f;
        // A video this long; 0 for a still ad.
        float videoSeconds = 0.0f;

        // A still ad the player may close after 2 s; a 5 s video that may be closed at once,
        // which then pays nothing.
        static Timing Interstitial() { return {2.0f, 0.0f}; }
        static Timing Video() { return {0.0f, 5.0f}; }
    };

    Ref<GameObject> closeButton;
    // A video's seconds left and its progress bar (a filled image); absent on still ads.
    Ref<Text> countdown;
    Ref<Image> progress;
    // Which network shows it.
    Ref<Text> caption;

    // Puts the template on screen above everything, across scene loads. onCompleted runs when a
    // video reaches its end; onClosed when the player closes it, with whether the video was complete.
    static AdPlaceholder* Present(const Template& view, Timing timing, const std::string& network,
                                  std::function<void()> onCompleted, std::function<void(bool completed)> onClosed);
    // The one on screen, if any.
    static AdPlaceholder* Showing();

    void Update() override;
    void Close();
    bool video() const { return timing_.videoSeconds > 0.0f; }
    bool completed() const { return completed_; }
    bool closable() const;

private:
    void Refresh();

    Timing timing_;
    float elapsed_ = 0.0f;
    bool completed_ = false;
    bool closed_ = false;
    std::function<void()> onCompleted_;
    std::function<void(bool)> onClosed_;
};
