#include "autoplay/BotEconomy.h"

#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "race/Var.h"
#include "screens/ControllerUI.h"
#include "screens/GiftNew.h"
#include "screens/PanelGift.h"
#include "screens/PanelGiftSkin.h"
#include "skins/ControllerSkin.h"
#include "skins/SkinItem.h"

namespace {

// A visit to the shop on one start menu in three; the get-coins video on one visit in four; a gift
// taken one time in two.
constexpr int kShopOneIn = 3;
constexpr int kCoinsVideoOneIn = 4;
constexpr int kTakeGiftOneIn = 2;
// Between two taps, as a player's eye follows what the last one did.
constexpr double kStepSeconds = 0.4;
// A video asked for that has not paid by then never came or was closed early.
constexpr double kVideoPatience = 2.0;
constexpr int kVideoPrice = 1;

bool Tap(const std::string& objectName) {
    EventSystem* events = Service<EventSystem>();
    return events != nullptr && events->TapObject(objectName);
}

GameObject* Active(const char* name) {
    for (const auto& object : Runtime::Current().objects()) {
        if (!object->pendingDestroy && object->name == name && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

// The cheapest locked skin that coins pay for and the purse holds, or -1.
int CheapestAffordable() {
    ControllerSkin* shop = ControllerSkin::instance.get();
    ControllerUI* purse = ControllerUI::instance.get();
    if (shop == nullptr || purse == nullptr) return -1;
    int best = -1;
    for (int skin = 0; skin < Var::COUNT_SKINS && skin < static_cast<int>(shop->skinsData.size()); ++skin) {
        int price = shop->skinsData[static_cast<size_t>(skin)]->Price();
        if (Var::lockSkin[static_cast<size_t>(skin)] == 0 || price == kVideoPrice || price > purse->Purse()) continue;
        if (best < 0 || price < shop->skinsData[static_cast<size_t>(best)]->Price()) best = skin;
    }
    return best;
}

// Scrolls the shop's list to the entry and taps it, as a finger would after a swipe.
bool TapEntry(int skin) {
    SkinItem* item = ControllerSkin::instance ? ControllerSkin::instance->getSkinItem(skin) : nullptr;
    if (item == nullptr) return false;
    auto* rect = item->gameObject().GetComponent<RectTransform>();
    for (Transform* t = item->transform().parent(); t != nullptr && rect != nullptr; t = t->parent()) {
        if (auto* list = t->gameObject().GetComponent<ScrollRect>()) list->ShowChild(*rect);
    }
    return Tap(item->gameObject().name);
}

}  // namespace

void BotEconomy::OnNewScene() {
    visit = Visit::Undecided;
    nextAt = 0.0;
}

std::vector<int> BotEconomy::OwnedSkins() {
    std::vector<int> owned;
    for (int skin = 0; skin < Var::COUNT_SKINS; ++skin) {
        if (Var::lockSkin[static_cast<size_t>(skin)] == 0) owned.push_back(skin);
    }
    return owned;
}

bool BotEconomy::Wait() { return Time::timeAsDouble() < nextAt; }

bool BotEconomy::PlayMenu() {
    if (Wait()) return true;
    return CollectBeginnerReward() || VisitShop();
}

bool BotEconomy::CollectBeginnerReward() {
    bool panelOpen = Active("PanelGiftNew") != nullptr;
    if (!panelOpen && (!GiftNew::Ready() || GiftNew::Collected() || Active("ButtonGiftNew") == nullptr)) return false;
    if (Tap(panelOpen ? "ButtonGetReward" : "ButtonGiftNew")) nextAt = Time::timeAsDouble() + kStepSeconds;
    return true;
}

bool BotEconomy::VisitShop() {
    double now = Time::timeAsDouble();
    switch (visit) {
        case Visit::Undecided:
            // The shop's button shows from the first round after the tutorial.
            if (Var::countGame == 0) {
                visit = Visit::Skip;
                return false;
            }
            visit = Random::Range(0, kShopOneIn) == 0 ? Visit::Open : Visit::Skip;
            return visit == Visit::Open;
        case Visit::Open:
            if (Tap("ButtonSkins")) visit = Visit::Buy;
            break;
        case Visit::Buy:
            if (int skin = CheapestAffordable(); skin >= 0) TapEntry(skin);
            visit = Random::Range(0, kCoinsVideoOneIn) == 0 ? Visit::Coins : Visit::Close;
            break;
        case Visit::Coins:
            Tap("ButtonGetCoins");
            visit = Visit::Close;
            break;
        case Visit::Close:
            if (Active("PanelSkins") == nullptr || Tap("ButtonCloseShop")) visit = Visit::Done;
            break;
        case Visit::Skip:
        case Visit::Done: return false;
    }
    nextAt = now + kStepSeconds;
    return true;
}

bool BotEconomy::HandleGifts() {
    GameObject* open = nullptr;
    if (auto* coins = FindObjectOfType<PanelGift>()) open = &coins->gameObject();
    if (auto* skin = FindObjectOfType<PanelGiftSkin>()) open = &skin->gameObject();
    if (open == nullptr) return false;
    double now = Time::timeAsDouble();
    if (gift.get() != open) {
        gift = open;
        take = Random::Range(0, kTakeGiftOneIn) == 0;
        askedAt = -1.0;
        nextAt = now + kStepSeconds;
    }
    // Time spent under a full-screen video is not time spent waiting for its reward.
    if (askedAt >= 0.0 && now - lastSeenAt > kStepSeconds) askedAt = now;
    lastSeenAt = now;
    if (now < nextAt) return true;
    bool coinGift = open->GetComponent<PanelGift>() != nullptr;
    // Once the coin gift pays, it counts down and closes by itself.
    if (coinGift && Active("StepReward") != nullptr) return true;
    if (take && askedAt < 0.0) {
        if (Tap(coinGift ? "ButtonOpenGift" : "ButtonTakeSkin")) askedAt = now;
        return true;
    }
    if (take && now - askedAt < kVideoPatience) return true;
    Tap(coinGift ? "ButtonNoGift" : "ButtonNoSkin");
    return true;
}
