#include "race/Var.h"

#include <numeric>
#include <string>

#include "platform/prefs/Prefs.h"

const std::array<int, 4> Var::COINS_PLACE_REWARD = {20, 15, 8, 5};

namespace {
int LockSum() { return std::accumulate(Var::lockSkin.begin(), Var::lockSkin.end(), 0); }
}  // namespace

bool Var::SomeSkinsOpen() { return LockSum() < static_cast<int>(lockSkin.size()) - 1; }

bool Var::AllSkinsOpen() { return LockSum() == 0; }

void Var::LoadData() {
    PreferenceStore& prefs = Prefs();
    allMoney = prefs.GetInt(ALL_MONEY, 0);
    countRate = prefs.GetInt(COUNT_RATE, 1);
    currentSkin = prefs.GetInt(CURRENT_SKIN, 0);
    countGame = prefs.GetInt(COUNT_GAME, 0);
    lockSkin[0] = 0;
    for (size_t i = 1; i < lockSkin.size(); ++i) {
        lockSkin[i] = prefs.GetInt(std::string(LOCK_SKIN) + std::to_string(i), 1);
    }
}

const char* AdsTypeName(Var::AdsType type) {
    switch (type) {
        case Var::AdsType::DOUBLE_MONEY: return "DOUBLE_MONEY";
        case Var::AdsType::GET_COINS: return "GET_COINS";
        case Var::AdsType::GET_GIFT: return "GET_GIFT";
        case Var::AdsType::GET_SKIN: return "GET_SKIN";
        case Var::AdsType::GET_GIFT_SKIN: return "GET_GIFT_SKIN";
    }
    return "";
}
