#pragma once

#include <array>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "race/Var.h"
#include "skins/SkinData.h"

class GameObject;
class KeyNavigation;
class SkinItem;
class Text;

// The skin shop, and the holder of the skin records for the whole Game scene. It is active from
// the scene's start whether or not the shop panel shows: starting it puts the current skin on the
// player's ball.
class ControllerSkin : public Component {
public:
    static inline Ref<ControllerSkin> instance;
    // The shop's entries by skin index, made when the controller starts.
    std::array<Ref<SkinItem>, Var::COUNT_SKINS> skins;
    std::vector<SkinDataPtr> skinsData;
    Template itemSkin;
    // The shop's scrolling list, which receives the entries.
    Ref<GameObject> parentContentSkin;
    Ref<Text> coinsAds;
    Color goldButton;
    Color defaultButton;
    Ref<GameObject> btnGetCoins;
    // Shown in place of the coin on entries that a video pays for.
    SpritePtr iconAds;
    // The keys and game controller walk the entries, then the get-coins button.
    Ref<KeyNavigation> keys;

    void Awake() override;
    void Start() override;

    SkinItem* getSkinItem(int index) const;
    // The get-coins button pulses three times.
    void NoHaveMoney();
    void OnClickGetCoins();
    void onClickClose();
};
