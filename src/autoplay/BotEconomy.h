#pragma once

#include <vector>

#include "platform/runtime/Ref.h"

class GameObject;

// The bot with its coins, by the seed: on the start menu it collects the beginner reward when it
// is ready, and now and then visits the shop, buys the cheapest locked skin its coins pay for
// (which dresses the ball) and sometimes watches the get-coins video; over the results it takes
// or declines each gift, and declines one whose video never came or was cut short.
class BotEconomy {
public:
    // A new load of the Game scene: a new menu to decide on.
    void OnNewScene();
    // On the start menu, before the round starts; true while it has something to do there.
    bool PlayMenu();
    // True while a gift dialog is up: the bot deals with it and does nothing else.
    bool HandleGifts();

    // The skins owned now, by index, in order.
    static std::vector<int> OwnedSkins();

private:
    bool CollectBeginnerReward();
    bool VisitShop();
    bool Wait();

    enum class Visit { Undecided, Skip, Open, Buy, Coins, Close, Done };
    Visit visit = Visit::Undecided;
    double nextAt = 0.0;
    // The gift being dealt with, what was decided for it and when its video was asked for.
    Ref<GameObject> gift;
    bool take = false;
    double askedAt = -1.0;
    double lastSeenAt = 0.0;
};
