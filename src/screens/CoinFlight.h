#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/graphics/Sprite.h"

class RectTransform;
class Text;

// Coins that fly from where a reward is shown into the purse, one after another, each landing
// with a tick and a bump of the purse, while a "+N" by the purse says how many. Sits on the purse;
// a dialog that covers the purse brings a purse of its own with its own flight.
class CoinFlight : public Component {
public:
    SpritePtr coin;
    // Where they land: the purse's coin.
    Ref<RectTransform> target;
    // Where they rise from while it is shown (the results' coin); the screen's middle otherwise.
    Ref<RectTransform> source;
    // Under this layer, over everything before it.
    Ref<RectTransform> layer;
    // Hidden until coins fly; then shows "+N".
    Ref<Text> gain;

    void Fly(int coins);
    // Flies on the purse drawn over the others: the active flight on the latest canvas, the one
    // made last among those of one canvas.
    static void FlyOnTopmost(int coins);

private:
    void Land();
    void ShowGain(int coins, float seconds);
};
