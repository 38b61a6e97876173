#include "screens/CoinFlight.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ControllerSound.h"

namespace {

constexpr float kFlightSeconds = 0.6f;
constexpr float kBetweenCoins = 0.07f;
constexpr float kCoinSize = 90.0f;
constexpr float kGainFade = 0.3f;

// A screen pixel as a position in the layer, which fills its canvas.
Vec2 InLayer(const RectTransform& layer, Vec2 screen) {
    Canvas* canvas = layer.canvas();
    float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    float height = canvas != nullptr ? canvas->screenSize().y : 0.0f;
    return {screen.x / scale, (height - screen.y) / scale};
}

}  // namespace

void CoinFlight::Fly(int coins) {
    if (!target || !layer || coins <= 0 || layer->gameObject().pendingDestroy) return;
    bool fromSource = source && source->gameObject().activeInHierarchy();
    Canvas* canvas = layer->canvas();
    Vec2 middle = canvas != nullptr ? canvas->screenSize() * 0.5f : Vec2{};
    Vec2 from = InLayer(*layer, fromSource ? source->ScreenCenter() : middle);
    Vec2 to = InLayer(*layer, target->ScreenCenter());
    int count = std::clamp(coins / 2, 3, 12);
    ShowGain(coins, kFlightSeconds + kBetweenCoins * static_cast<float>(count));
    Ref<CoinFlight> self = this;
    for (int i = 0; i < count; ++i) {
        RectTransform* rect = RectTransform::Create("FlyingCoin", &layer->transform());
        rect->SetRect({0.0f, 0.0f}, {0.5f, 0.5f}, from, {kCoinSize, kCoinSize});
        auto* image = rect->gameObject().AddComponent<Image>();
        image->sprite = coin;
        image->raycastTarget = false;
        // Each takes its own bend, out to one side and up, before it drops into the purse.
        float bend = (static_cast<float>(i % 3) - 1.0f) * 160.0f;
        Ref<RectTransform> flying = rect;
        auto place = [flying, from, to, bend](float t) {
            if (!flying) return;
            Vec2 straight = from + (to - from) * t;
            float arc = std::sin(t * 3.14159265f);
            flying->anchoredPosition = straight + Vec2{bend * arc, 120.0f * arc};
            float size = 1.0f - 0.35f * t;
            flying->transform().SetLocalScale({size, size, 1.0f});
        };
        place(0.0f);
        GameObject* object = &rect->gameObject();
        Tweens::To<float>([] { return 0.0f; }, place, 1.0f, kFlightSeconds)
            .SetEase(Ease::InOutSine)
            .SetDelay(kBetweenCoins * static_cast<float>(i))
            .SetTarget(object)
            .OnComplete([self, object] {
                Destroy(object);
                if (self) self->Land();
            });
    }
}

void CoinFlight::FlyOnTopmost(int coins) {
    CoinFlight* topmost = nullptr;
    int topOrder = 0;
    for (CoinFlight* flight : FindObjectsOfType<CoinFlight>()) {
        Canvas* canvas = Canvas::Of(flight->gameObject());
        int order = canvas != nullptr ? canvas->sortingOrder : 0;
        // Of one canvas, the one made later: a panel made after a purse lies over it.
        if (topmost == nullptr || order >= topOrder) {
            topmost = flight;
            topOrder = order;
        }
    }
    if (topmost != nullptr) topmost->Fly(coins);
}

// Pops up as the coins leave and fades once the last has landed.
void CoinFlight::ShowGain(int coins, float seconds) {
    if (!gain) return;
    Text* label = gain.get();
    Tweens::Kill(label, true);
    label->text = "+" + std::to_string(coins);
    label->gameObject().SetActive(true);
    label->color.a = 1.0f;
    label->outlineColor.a = 1.0f;
    Transform& popped = label->transform();
    popped.SetLocalScale({0.6f, 0.6f, 1.0f});
    Tweens::Scale(popped, 1.0f, 0.2f).SetEase(Ease::OutBack).SetTarget(label);
    Tweens::To<float>([label] { return label->color.a; },
                      [label](float alpha) {
                          label->color.a = alpha;
                          label->outlineColor.a = alpha;
                      },
                      0.0f, kGainFade)
        .SetDelay(seconds)
        .SetTarget(label)
        .OnComplete([label] { label->gameObject().SetActive(false); });
}

// The purse swells a little and settles back. No shake: that would draw from the game's random
// numbers, and a seeded game must not depend on how coins land.
void CoinFlight::Land() {
    if (ControllerSound::instance) ControllerSound::instance->PlayTick();
    Transform& purse = transform();
    Tweens::Kill(&purse.gameObject(), true);
    Tweens::Scale(purse, 1.12f, 0.08f).SetLoops(2, LoopType::Yoyo).SetTarget(&purse.gameObject());
}
