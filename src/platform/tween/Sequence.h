#pragma once

#include <functional>
#include <memory>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"

// A tween made of tweens on a timeline (times in seconds from the sequence's start). The tweens
// placed in it are driven by the sequence only and die with it. Set a tween's delay and loops
// before placing it: its length is taken when it is placed. A callback runs each time the
// timeline passes it going forwards.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core) {}

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween placed last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    std::shared_ptr<SequenceCore> Timeline() const;
    Sequence& Place(TweenCore::Ticks at, const Tween& tween);
};
