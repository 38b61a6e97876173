#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

// A tween made of tweens placed on a timeline; it drives them itself. Incremental loops play
// like Restart; a Yoyo loop plays the timeline backwards.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // Places `tween` at `at` ticks; returns false (with a log line) when it cannot join.
    bool Place(Ticks at, const std::shared_ptr<TweenCore>& tween);
    void PlaceCallback(Ticks at, std::function<void()> callback);
    void AppendInterval(Ticks length);
    Ticks end() const { return duration_; }
    Ticks lastStart() const { return lastStart_; }

    void Rewind() override;
    void Kill() override;

protected:
    void Render(int loop, float eased) override;

private:
    struct Item {
        Ticks at = 0;
        std::shared_ptr<TweenCore> tween;
    };
    bool Editable() const;
    void Insert(Ticks at, std::shared_ptr<TweenCore> tween);
    void Grow(Ticks end) { duration_ = std::max(duration_, end); }
    void DriveTo(Ticks local);
    void RewindItems();

    std::vector<Item> items_;
    Ticks lastStart_ = 0;
    int renderedLoop_ = -1;
    bool renderedBackward_ = false;
};
