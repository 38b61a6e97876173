#include "skins/SkinItem.h"

#include <string>

#include "ads/ADS.h"
#include "ads/AnalHelper.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetTweens.h"
#include "race/Player.h"
#include "race/Var.h"
#include "screens/ControllerUI.h"
#include "shell/ControllerSound.h"
#include "skins/ControllerSkin.h"
#include "texts/Localizator.h"

namespace {

// The price that one watched video pays instead of coins.
constexpr int kVideoPrice = 1;
constexpr float kPriceSwing = 30.0f;
constexpr float kPriceShakeSeconds = 0.4f;

void PlayClick() {
    if (ControllerSound::instance) ControllerSound::instance->PlayClick();
}

}  // namespace

void SkinItem::LoadInfo(int skinIndex, SpritePtr iconSprite, int price) {
    index = skinIndex;
    if (icon) icon->sprite = std::move(iconSprite);
    if (Var::lockSkin[static_cast<size_t>(index)] != 0) {
        if (txtPrice) txtPrice->text = std::to_string(price);
        if (price == kVideoPrice && iconPrice && ControllerSkin::instance) {
            iconPrice->sprite = ControllerSkin::instance->iconAds;
        }
    } else {
        ShowOwned();
    }
    if (index == Var::currentSkin) {
        Select();
    } else {
        Unselect();
    }
}

void SkinItem::OnClick() {
    if (Var::lockSkin[static_cast<size_t>(index)] != 0) {
        OnClickBuy();
    } else {
        OnClickSelect();
    }
}

// Affordability is judged on what the purse holds once its count ends: while it counts down
// after a purchase, the coins it still shows are already spent.
void SkinItem::OnClickBuy() {
    AnalHelper::SendButtonEvent("Skins", "BuySkin" + std::to_string(index));
    PlayClick();
    ControllerSkin* shop = ControllerSkin::instance.get();
    if (shop == nullptr) return;
    int price = shop->skinsData[static_cast<size_t>(index)]->Price();
    if (price == kVideoPrice) {
        Var::modeAds = Var::AdsType::GET_SKIN;
        Var::indexAds = index;
        if (ADS::Instance) ADS::Instance->ShowVideoAds();
        return;
    }
    ControllerUI* purse = ControllerUI::instance.get();
    if (purse == nullptr || purse->Purse() < price) {
        ShakePrice();
        shop->NoHaveMoney();
        return;
    }
    // Saved as owned before the coins go: a process ending between the two writes never takes
    // coins for nothing.
    OpenLock();
    purse->UpdateScoreInfo(-price);
}

// The price the purse cannot pay says no, beside the pulse of the get-coins button.
void SkinItem::ShakePrice() {
    auto* price = btnBuy ? btnBuy->GetComponent<RectTransform>() : nullptr;
    if (price == nullptr) return;
    Tweens::Kill(btnBuy.get(), true);
    WidgetTweens::Wag(*price, kPriceSwing, kPriceShakeSeconds);
}

void SkinItem::OnClickSelect() {
    AnalHelper::SendButtonEvent("Skins", "SelectSkin" + std::to_string(index));
    PlayClick();
    if (index == Var::currentSkin) return;
    if (ControllerSkin* shop = ControllerSkin::instance.get()) {
        if (SkinItem* old = shop->getSkinItem(Var::currentSkin)) old->Unselect();
    }
    Var::currentSkin = index;
    Prefs().SetInt(Var::CURRENT_SKIN, index);
    Select();
}

void SkinItem::OpenLock() {
    Var::lockSkin[static_cast<size_t>(index)] = 0;
    Prefs().SetInt(std::string(Var::LOCK_SKIN) + std::to_string(index), 0);
    ShowOwned();
    OnClickSelect();
}

void SkinItem::Select() {
    if (txtSelect) txtSelect->text = Localizator::GetTextValue("Skin.Select", true);
    ControllerSkin* shop = ControllerSkin::instance.get();
    if (shop == nullptr) return;
    if (btnSelect) btnSelect->color = shop->goldButton;
    const SkinData& skin = *shop->skinsData[static_cast<size_t>(index)];
    if (Player::instance) Player::instance->ChangeSkin(skin.Texture(), skin.TextureScale());
}

void SkinItem::Unselect() {
    if (txtSelect) txtSelect->text = Localizator::GetTextValue("Skin.Unselect", true);
    if (btnSelect && ControllerSkin::instance) btnSelect->color = ControllerSkin::instance->defaultButton;
}

// The buy button is hidden at once, as it is destroyed only at the end of the frame.
void SkinItem::ShowOwned() {
    if (btnSelect) btnSelect->gameObject().SetActive(true);
    if (btnBuy) {
        btnBuy->SetActive(false);
        Destroy(btnBuy.get());
    }
}
