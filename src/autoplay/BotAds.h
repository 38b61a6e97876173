#pragma once

#include "platform/runtime/Ref.h"

class AdPlaceholder;
class GameObject;

// The bot with the ads: it closes an interstitial as soon as it may, watches a rewarded video
// to its end (now and then, by the seed, it closes the bonus's early and gets nothing; a gift or
// coins it asked for it always watches through), and takes the results' bonus video some of the
// time.
class BotAds {
public:
    // True while an ad covers the screen: the bot deals with it and does nothing else.
    bool Handle();
    // On results that offer the bonus: asks for its video once, by the seed; true when it did now.
    bool AskForBonus();

private:
    Ref<AdPlaceholder> seen;
    double seenAt = 0.0;
    bool closeEarly = false;
    // The results panel the bonus was decided for.
    Ref<GameObject> bonusResults;
};
