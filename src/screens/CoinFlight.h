#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/graphics/Sprite.h"

class RectTransform;

// Coins that fly from where a reward is shown into the purse, one after another, each landing
// with a tick and a bump of the purse. Sits on the purse.
class CoinFlight : public Component {
public:
    SpritePtr coin;
    // Where they land: the purse's coin.
    Ref<RectTransform> target;
    // Where they rise from while it is shown (the results' coin); the screen's middle otherwise.
    Ref<RectTransform> source;
    // Under this layer, over everything before it.
    Ref<RectTransform> layer;

    void Fly(int coins);

private:
    void Land();
};
