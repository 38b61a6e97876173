#include "ads/RewardPayment.h"

#include "platform/runtime/Runtime.h"
#include "screens/ControllerUI.h"
#include "screens/PanelEndGame.h"

void RewardPayment::Pay(Var::AdsType kind) {
    switch (kind) {
        case Var::AdsType::DOUBLE_MONEY:
            if (auto* results = FindObjectOfType<PanelEndGame>()) results->getScoreX5();
            break;
        case Var::AdsType::GET_COINS:
            if (ControllerUI::instance) ControllerUI::instance->UpdateScoreInfo(Var::COINS_ADS_REWARD);
            break;
        // The rows of the coin gift, the skin shop and the skin gift go here with those screens.
        case Var::AdsType::GET_GIFT:
        case Var::AdsType::GET_SKIN:
        case Var::AdsType::GET_GIFT_SKIN:
            break;
    }
}
