#pragma once

#include <array>

#include "platform/runtime/Component.h"

// The game's process-wide state: it survives every reload of the Game scene and is loaded from
// the preference store whenever a Var component is created.
class Var : public Component {
public:
    static constexpr const char* PLAYER_NAME = "playerName";
    static constexpr const char* ALL_MONEY = "allMoney";
    static constexpr const char* COUNT_RATE = "countRate";
    static constexpr const char* LOCK_SKIN = "lockSkin";
    static constexpr const char* CURRENT_SKIN = "currentSkin";
    static constexpr const char* COUNT_GAME = "countGame";
    static constexpr const char* GIFT_NEW = "giftNew";
    static constexpr int COUNT_PLAYER = 4;
    static constexpr int COUNT_SKINS = 11;
    static constexpr int COINS_ADS_REWARD = 100;
    static constexpr int COINS_MIN_GIFT = 50;
    static constexpr int COINS_MAX_GIFT = 100;
    static const std::array<int, 4> COINS_PLACE_REWARD;

    enum class AdsType : int { DOUBLE_MONEY = 0, GET_COINS = 1, GET_GIFT = 2, GET_SKIN = 3, GET_GIFT_SKIN = 4 };

    static inline AdsType modeAds = AdsType::DOUBLE_MONEY;
    static inline int indexAds = 0;
    static inline int allMoney = 0;
    static inline int countGame = 0;
    static inline int countRate = 0;
    static inline std::array<int, COUNT_SKINS> lockSkin{};
    static inline int currentSkin = 0;

    // The player owns at least one skin besides skin 0.
    static bool SomeSkinsOpen();
    static bool AllSkinsOpen();

    static void LoadData();
    // A saved count ("allMoney", "countGame"): below 0 it means nothing, so it reads as the
    // default 0, with a log line.
    static int LoadCount(const char* key);
    void Awake() override { LoadData(); }
};

const char* AdsTypeName(Var::AdsType type);
