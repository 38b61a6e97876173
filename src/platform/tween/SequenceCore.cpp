#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Log.h"

namespace {
// A point on the timeline that runs a callback when the sequence reaches it.
class CallbackCore : public TweenCore {
public:
    explicit CallbackCore(std::function<void()> callback) : TweenCore(0) { SetOnComplete(std::move(callback)); }

protected:
    void Render(int loop, float eased) override {}
};
}  // namespace

SequenceCore::SequenceCore() : TweenCore(0) { SetEase(Ease::Linear); }

bool SequenceCore::Editable() const {
    if (started()) Log::Warning("tween", "a sequence cannot be changed once it has started");
    return !started();
}

bool SequenceCore::Place(Ticks at, const std::shared_ptr<TweenCore>& tween) {
    if (!Editable()) return false;
    if (tween->inSequence() || tween->started() || tween->loops() < 0) {
        Log::Warning("tween", "a tween that is already running, in a sequence or endless cannot join a sequence");
        return false;
    }
    tween->JoinSequence();
    at = std::max<Ticks>(at, 0);
    Insert(at, tween);
    lastStart_ = at;
    Grow(at + tween->Span());
    return true;
}

void SequenceCore::PlaceCallback(Ticks at, std::function<void()> callback) {
    if (!Editable()) return;
    auto point = std::make_shared<CallbackCore>(std::move(callback));
    point->JoinSequence();
    at = std::max<Ticks>(at, 0);
    Insert(at, point);
    Grow(at);
}

void SequenceCore::AppendInterval(Ticks length) {
    if (Editable()) Grow(duration_ + std::max<Ticks>(length, 0));
}

// Kept in time order, so whatever starts later is applied later in the same step.
void SequenceCore::Insert(Ticks at, std::shared_ptr<TweenCore> tween) {
    auto after = std::upper_bound(items_.begin(), items_.end(), at,
                                  [](Ticks time, const Item& item) { return time < item.at; });
    items_.insert(after, Item{at, std::move(tween)});
}

void SequenceCore::Render(int loop, float eased) {
    if (renderedLoop_ >= 0 && loop != renderedLoop_) {
        DriveTo(renderedBackward_ ? 0 : duration_);
        if (loopType() != LoopType::Yoyo) RewindItems();
    }
    renderedLoop_ = loop;
    renderedBackward_ = loopType() == LoopType::Yoyo && loop % 2 == 1;
    auto local = static_cast<Ticks>(std::llround(static_cast<double>(eased) * static_cast<double>(duration_)));
    DriveTo(std::clamp<Ticks>(local, 0, duration_));
}

void SequenceCore::DriveTo(Ticks local) {
    // By index and by copy: a callback may kill this sequence or any of its tweens.
    for (size_t i = 0; i < items_.size() && !killed(); ++i) {
        std::shared_ptr<TweenCore> tween = items_[i].tween;
        if (tween->killed()) continue;
        if (tween->targetLost()) {
            tween->Kill();
            continue;
        }
        tween->MoveTo(local - items_[i].at);
    }
}

// Last first, so a value that several tweens change ends on the start of the first one.
void SequenceCore::RewindItems() {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (!item->tween->killed() && !item->tween->targetLost()) item->tween->Rewind();
    }
}

void SequenceCore::Rewind() {
    RewindItems();
    TweenCore::Rewind();
    renderedLoop_ = -1;
}

void SequenceCore::Kill() {
    TweenCore::Kill();
    for (const Item& item : items_) item.tween->Kill();
}
