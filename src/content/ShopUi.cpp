/*
 * Builds the skin shop's panel: a dim layer over its parent, and on it a frame that refits itself
 * to the canvas and holds the card with its title, close button, scrolling list and get-coins
 * button. The parts the controller needs later are handed over through its fields. The rows are
 * not made here; the controller gets a template whose function builds one row and wires it to its
 * own SkinItem. Click handlers hold Ref handles and test them, so a click after the owner is gone
 * does nothing. The get-coins button has to exist before the coin flight is set up, as the flight
 * starts from its face.
 */
#include "content/ShopUi.h"

#include <algorithm>

#include "content/ConsentParts.h"
#include "content/OverlayParts.h"
#include "content/Palette.h"
#include "content/PurseBox.h"
#include "content/RingedButton.h"
#include "content/UiParts.h"
#include "platform/graphics/Shapes.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"
#include "skins/ControllerSkin.h"
#include "skins/SkinItem.h"

namespace {

using ui::Place;

constexpr Vec2 kCardSize{960.0f, 1640.0f};
// The least height of the card in its own units. With less room than this the whole card is scaled
// down instead of being cut shorter; at 820 the list still keeps 400 units between the header and
// the footer.
constexpr float kMinCardHeight = 820.0f;
constexpr float kScreenMargin = 40.0f;
constexpr float kHeaderHeight = 190.0f;
constexpr float kFooterHeight = 230.0f;
constexpr Vec2 kRowSize{880.0f, 170.0f};
constexpr Vec2 kRowButton{400.0f, ui::kLeastTouch};
const Vec2 kCentre{0.5f, 0.5f};

// The shop takes the screen's height up to its own, and shrinks only on a screen too narrow or
// too short for it; where it would cover the purse in the corner it stays below it, and its foot
// stays clear of the banner.
class ShopFit : public Component {
public:
    void LateUpdate() override {
        auto* rect = GetComponent<RectTransform>();
        Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
        if (canvas == nullptr) return;
        Vec2 room = canvas->size();
        // The width sets a first scale, never above 1: a canvas 800 wide leaves 720 between the
        // margins, and 720 / 960 gives 0.75.
        float scale = std::min(1.0f, (room.x - 2.0f * kScreenMargin) / kCardSize.x);
        // Tests the free strip beside the card, 60 units on a canvas 1080 wide at full scale. The
        // height may still shrink the card below, which only widens the strip, so a card found
        // clear of the purse stays clear.
        bool underPurse = (room.x - kCardSize.x * scale) * 0.5f < PurseBox::kReachAcross;
        float top = underPurse ? PurseBox::kReachDown : kScreenMargin;
        float bottom = kScreenMargin + ui::kBannerHeight;
        float height = room.y - top - bottom;
        // The floor of 0.01 keeps the division below from meeting zero or a negative scale when
        // the canvas is smaller than the margins.
        scale = std::max(0.01f, std::min(scale, height / kMinCardHeight));
        // The size is in units before scaling, hence the division: a height of 615 gives a scale
        // of 0.75 and a card 820 high, which shows as 615. A card with room to spare stops at
        // 1640.
        rect->sizeDelta = {kCardSize.x, std::min(kCardSize.y, height / scale)};
        // Moves the card to the middle of the room that is left: with 40 kept above and 140 below
        // it goes up by 50.
        rect->anchoredPosition = {0.0f, (bottom - top) * 0.5f};
        transform().SetLocalScale({scale, scale, 1.0f});
    }
};

Image* Picture(const std::string& name, Transform* parent, const Place& place, SpritePtr sprite,
               Color color = palette::kWhite) {
    Image* image = ui::Panel(name, parent, place, color, std::move(sprite));
    // Pictures take no taps, so that a tap on an icon reaches the button under it.
    image->raycastTarget = false;
    return image;
}

// Left to right: the icon, then the button at the far end; right to left, the other way round.
GameObject* MakeEntry(Transform* parent, bool rightToLeft) {
    float inward = rightToLeft ? -1.0f : 1.0f;
    RingedButton entry =
        MakeRingedButton("ItemSkin", parent, {{0.5f, 1.0f}, {}, kRowSize, {0.5f, 1.0f}}, palette::kQuietFace, 44.0f);
    auto* item = entry.button->gameObject().AddComponent<SkinItem>();
    Ref<SkinItem> owner = item;
    // Makes a click handler from a SkinItem method, so that the row, buy and select buttons share
    // one check of the owner.
    auto call = [owner](void (SkinItem::*handler)()) {
        return [owner, handler] {
            if (owner) (owner.get()->*handler)();
        };
    };
    entry.button->onClick.AddListener(call(&SkinItem::OnClick));
    Transform* face = &entry.face->transform();
    Vec2 iconSide{rightToLeft ? 1.0f : 0.0f, 0.5f};
    // A ring round the icon, so that a white skin shows its edge on the light row.
    Picture("IconRing", face, {iconSide, {inward * 105.0f, 0.0f}, {146.0f, 146.0f}}, CircleSprite(), palette::kQuiet);
    // The sprite stays empty here, as the template does not know which skin the row will show.
    item->icon = Picture("Icon", face, {iconSide, {inward * 105.0f, 0.0f}, {128.0f, 128.0f}}, nullptr);

    Vec2 buttonSide{rightToLeft ? 0.0f : 1.0f, 0.5f};
    // Half the button's width plus 30, so 230 in from the edge, leaves 30 units free at the row's
    // end. Buy and select share this place, and select starts hidden so that they do not overlap.
    Place button{buttonSide, {-inward * (kRowButton.x * 0.5f + 30.0f), 0.0f}, kRowButton};
    Button* buy = ui::LabelledButton("ButtonBuy", face, button, palette::kBuy, "", call(&SkinItem::OnClickBuy));
    Transform* price = buy->transform().Find("Text");
    auto* priceRect = price->gameObject().GetComponent<RectTransform>();
    // The price moves aside for the coin: left to right it spans -130 to 50 about the button's
    // centre and the coin 57 to 127, so they stay 7 units apart.
    priceRect->SetRect(kCentre, kCentre, {-inward * 40.0f, 0.0f}, {180.0f, 90.0f});
    item->txtPrice = price->gameObject().GetComponent<Text>();
    item->iconPrice = Picture("IconPrice", &buy->transform(), {kCentre, {inward * 92.0f, 0.0f}, {70.0f, 70.0f}},
                              IconSprite(Icon::Coin));
    item->btnBuy = &buy->gameObject();

    Button* select =
        ui::LabelledButton("ButtonSelect", face, button, palette::kWhite, "", call(&SkinItem::OnClickSelect));
    Text* label = select->transform().Find("Text")->gameObject().GetComponent<Text>();
    label->color = palette::kInk;
    ui::LabelSize(label, 50);
    item->txtSelect = label;
    item->btnSelect = select->gameObject().GetComponent<Image>();
    select->gameObject().SetActive(false);
    return &entry.button->gameObject();
}

void AddGetCoins(ControllerSkin& shop, Transform* card, bool rightToLeft) {
    float inward = rightToLeft ? -1.0f : 1.0f;
    RingedButton coins = MakeRingedButton("ButtonGetCoins", card, {{0.5f, 0.0f}, {0.0f, 115.0f}, {520.0f, 150.0f}},
                                          palette::kBonus, 45.0f);
    Ref<ControllerSkin> owner = &shop;
    coins.button->onClick.AddListener([owner] {
        if (owner) owner->OnClickGetCoins();
    });
    Transform* face = &coins.face->transform();
    Picture("IconVideo", face, {kCentre, {-inward * 120.0f, 0.0f}, {96.0f, 96.0f}}, IconSprite(Icon::Video),
            palette::kInk);
    shop.coinsAds =
        ui::Label("TextCoins", face, {kCentre, {inward * 50.0f, 0.0f}, {260.0f, 110.0f}}, "", 70, palette::kInk);
    shop.coinsAds->fontStyle = FontStyle::Bold;
    // BuildShopPanel reads this back to find where the coins fly from.
    shop.btnGetCoins = &coins.button->gameObject();
    shop.iconAds = IconSprite(Icon::Video);
}

void AddList(ControllerSkin& shop, Transform* card) {
    Image* window = ui::Panel("ShopList", card, {}, {1.0f, 1.0f, 1.0f, 0.0f});
    // Insets from the card's edges, so the list follows the height ShopFit chooses. On a full card
    // the window is 900 by 1220, wide enough for rows of 880.
    window->rectTransform()->SetStretch({0.0f, 0.0f}, {1.0f, 1.0f}, {30.0f, kFooterHeight}, {-30.0f, -kHeaderHeight});
    window->gameObject().AddComponent<RectMask>();
    auto* list = window->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("ShopContent", &window->transform());
    // Anchored and pivoted at the window's top edge, so that the content grows downwards from
    // there and keeps the window's width.
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0.0f, 0.0f};
    auto* layout = content->gameObject().AddComponent<VerticalLayout>();
    layout->spacing = 20.0f;
    // Room for the keys' focus ring round the first and the last entry.
    layout->padding = 24.0f;
    list->content = content;
    shop.parentContentSkin = &content->gameObject();
}

}  // namespace

GameObject* BuildShopPanel(Transform* layer, ControllerSkin& shop, bool rightToLeft) {
    Image* dim = ui::Panel("PanelSkins", layer, {}, palette::kDim);
    dim->rectTransform()->FillParent();
    shop.keys = dim->gameObject().AddComponent<KeyNavigation>();
    // The frame is what gets fitted; the shadow and the card are its children and so move and
    // scale with it, while the dim layer keeps covering its parent.
    RectTransform* frame = ui::Widget("ShopFrame", &dim->transform(), {kCentre, {}, kCardSize});
    frame->gameObject().AddComponent<ShopFit>();
    consent_ui::SoftShadow(&frame->transform());
    Image* card = ui::Panel("ShopCard", &frame->transform(), {}, palette::kWhite, RoundedPanelSprite(56.0f));
    card->rectTransform()->FillParent();
    Transform* inside = &card->transform();
    Text* title = ui::KeyLabel("Title", inside, {{0.5f, 1.0f}, {0.0f, -100.0f}, {600.0f, 110.0f}}, "Skin.Skins", true,
                               72, palette::kInk);
    title->fontStyle = FontStyle::Bold;
    Ref<GameObject> panel = &dim->gameObject();
    Ref<ControllerSkin> owner = &shop;
    Button* close = consent_ui::CloseButton("ButtonCloseShop", inside, rightToLeft, [panel, owner] {
        // The panel is hidden before the controller hears of it, so onClickClose runs with the
        // shop already inactive.
        if (panel) panel->SetActive(false);
        if (owner) owner->onClickClose();
    });
    // The entries and the get-coins button join as the shop fills its list.
    shop.keys->items.push_back(close);
    shop.keys->rightToLeft = rightToLeft;
    AddList(shop, inside);
    AddGetCoins(shop, inside, rightToLeft);
    // The reading direction is captured by value, because the template builds rows after this
    // function has returned.
    shop.itemSkin = Template("ItemSkin", [rightToLeft](Transform* parent) { return MakeEntry(parent, rightToLeft); });
    shop.goldButton = palette::kGold;
    shop.defaultButton = palette::kWhite;
    // The coins a video pays fly from the get-coins button into the shop's own purse.
    PurseBox purse = MakeMirroredPurse(&dim->transform());
    Transform* coinsFace = shop.btnGetCoins->transform().Find("Face");
    AddCoinFlight(purse, dim->rectTransform(), coinsFace->gameObject().GetComponent<RectTransform>());
    dim->gameObject().SetActive(false);
    return &dim->gameObject();
}
