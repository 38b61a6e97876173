#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class GameObject;
class Image;
class Text;

// One entry of the skin shop: the skin's icon with its price while it is locked, its select
// button once it is owned.
class SkinItem : public Component {
public:
    Ref<Image> icon;
    // Hidden until the skin is owned; its tint marks the current skin.
    Ref<Image> btnSelect;
    // Carries the price; it goes once the skin is owned.
    Ref<GameObject> btnBuy;
    Ref<Text> txtSelect;
    Ref<Text> txtPrice;
    Ref<Image> iconPrice;

    void LoadInfo(int index, SpritePtr iconSprite, int price);
    // A press on the entry as a whole: buy while locked, else select.
    void OnClick();
    void OnClickBuy();
    void OnClickSelect();
    // The skin becomes owned, is saved so and is selected; the ad manager calls it when a video
    // pays for the skin.
    void OpenLock();

    int skinIndex() const { return index; }

private:
    void ShakePrice();
    void Select();
    void Unselect();
    void ShowOwned();

    int index = 0;
};
