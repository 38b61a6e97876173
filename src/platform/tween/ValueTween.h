#pragma once

#include <functional>
#include <utility>

#include "platform/tween/TweenCore.h"

// A tween of one value read through a getter and written through a setter. The curve gives the
// value at a progress from the start value read when the tween starts.
template <typename T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Curve = std::function<T(const T& start, float progress)>;

    ValueTween(Ticks duration, Getter getter, Setter setter, Curve curve)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), curve_(std::move(curve)) {}

    void Rewind() override {
        TweenCore::Rewind();
        if (started()) setter_(curve_(start_, 0.0f));
    }

protected:
    void Begin() override { start_ = getter_(); }
    void Render(int loop, float eased) override {
        float progress = loopType() == LoopType::Incremental ? static_cast<float>(loop) + eased : eased;
        setter_(curve_(start_, progress));
    }

private:
    Getter getter_;
    Setter setter_;
    Curve curve_;
    T start_{};
};
