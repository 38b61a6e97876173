/*
 * Builds the two gift dialogs and the picture of a wrapped box in code, widget by widget.
 * MakeDialog lays down the shared base, a canvas with a dimmed layer and a titled card, and adds
 * the panel component to it. MakeGift and MakeGiftSkin then fill the card and store in that
 * component the widgets it will work on. The buttons call back into the same component through
 * Call. The templates only wrap these builders, so no widget exists until a template's function
 * runs.
 */
#include "content/GiftUi.h"

#include <memory>

#include "content/ConsentParts.h"
#include "content/Palette.h"
#include "content/ScreenKeys.h"
#include "content/PurseBox.h"
#include "content/RingedButton.h"
#include "content/SceneMeshes.h"
#include "platform/graphics/Shapes.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModel.h"
#include "screens/PanelGift.h"
#include "screens/PanelGiftSkin.h"

namespace {

using ui::Place;

const Vec2 kCentre{0.5f, 0.5f};
const Vec2 kBottom{0.5f, 0.0f};
// Over the game's screens, under the consent windows.
constexpr int kDialogOrder = 5;
constexpr Vec2 kCardSize{900.0f, 1200.0f};
// The box is shaken by 100 on its scale, so it is drawn small at a large scale: the shake then
// swings it by a third of its size at first, fading.
constexpr float kBoxScale = 300.0f;
// Divided by the scale the box is drawn at, so that it still measures 560 units on the card: 560 /
// 300 is about 1.87, and the scale of 300 brings it back.
constexpr float kBoxSide = 560.0f / kBoxScale;
constexpr float kBallMeshSize = 0.6f;

// A picture that takes no touches. The video icon lies on its button's face and would otherwise
// catch the taps meant for the button.
Image* Shape(const std::string& name, Transform* parent, const Place& place, Color color, SpritePtr sprite) {
    Image* image = ui::Panel(name, parent, place, color, std::move(sprite));
    image->raycastTarget = false;
    return image;
}

// What MakeDialog hands back: plain pointers into the dialog's own object tree. The layer covers
// the whole canvas, the card only its middle.
template <typename Dialog>
struct DialogParts {
    Dialog* dialog = nullptr;
    Transform* layer = nullptr;
    Transform* card = nullptr;
};

// The canvas is created without a parent and is the root of the dialog. The component sits on that
// root and comes back with its fields unset, so the caller has to fill them before the panel is
// used.
template <typename Dialog>
DialogParts<Dialog> MakeDialog(const char* name, const char* titleKey) {
    auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingOrder = kDialogOrder;
    RectTransform* layer = RectTransform::Create("GiftLayer", &canvas->transform());
    layer->FillParent();
    ui::Panel("Dim", &layer->transform(), {}, palette::kDim)->rectTransform()->FillParent();
    Image* card = consent_ui::Card(std::string(name) + "Card", &layer->transform(), {kCentre, {}, kCardSize});
    Text* title = ui::KeyLabel("Title", &card->transform(), {{0.5f, 1.0f}, {0.0f, -120.0f}, {800.0f, 130.0f}}, titleKey,
                               false, 76, palette::kInk);
    title->fontStyle = FontStyle::Bold;
    return {canvas->gameObject().AddComponent<Dialog>(), &layer->transform(), &card->transform()};
}

// The button that asks for the video: its label, and the video icon on the side it starts from.
Button* AddVideoButton(const char* name, Transform* card, const char* key, std::function<void()> onClick,
                       bool rightToLeft) {
    // The sign mirrors both offsets at once. Left to right, the icon is centred at -230 and the
    // 460 wide label at +50, so the label starts at -180, just past the icon's edge at -182. Right
    // to left, the same numbers change sides.
    float inward = rightToLeft ? -1.0f : 1.0f;
    Button* button = RingedLabelButton(name, card, {kBottom, {0.0f, 290.0f}, {640.0f, 160.0f}}, palette::kAccept,
                                       palette::kWhite, key, std::move(onClick));
    // The face and its text are found by name, so these names must match the children
    // RingedLabelButton makes.
    Transform* face = button->transform().Find("Face");
    face->Find("Text")->gameObject().GetComponent<RectTransform>()->SetRect(kCentre, kCentre, {inward * 50.0f, 0.0f},
                                                                            {460.0f, 130.0f});
    Shape("IconVideo", face, {kCentre, {-inward * 230.0f, 0.0f}, {96.0f, 96.0f}}, palette::kWhite,
          IconSprite(Icon::Video));
    return button;
}

Button* AddDeclineButton(const char* name, Transform* card, std::function<void()> onClick) {
    Button* button = RingedLabelButton(name, card, {kBottom, {0.0f, 110.0f}, {600.0f, 120.0f}}, palette::kQuietFace,
                                       palette::kInk, "Gift.No", std::move(onClick));
    ui::LabelSize(button->transform().Find("Face/Text")->gameObject().GetComponent<Text>(), 52);
    return button;
}

// Binds a button to a method of its dialog. The closure holds a Ref and tests it on each call, so
// a click that comes after the dialog is gone does nothing instead of calling into a dead object.
template <typename Dialog>
std::function<void()> Call(Dialog* dialog, void (Dialog::*handler)()) {
    Ref<Dialog> owner = dialog;
    return [owner, handler] {
        if (owner) (owner.get()->*handler)();
    };
}

GameObject* MakeGift(bool rightToLeft) {
    DialogParts<PanelGift> parts = MakeDialog<PanelGift>("PanelGift", "Gift.Question");
    PanelGift& gift = *parts.dialog;
    // The purse hangs on the layer, not on the card, so it is placed against the whole screen. Its
    // coin becomes the panel's target.
    PurseBox purse = MakeMirroredPurse(parts.layer);
    gift.target = purse.coin->rectTransform();

    // The box belongs to the card and to neither step, so switching from the question to the
    // reward does not by itself hide it.
    RectTransform* box = GiftBoxPicture("Gift", parts.card, {kCentre, {0.0f, 70.0f}, {kBoxSide, kBoxSide}});
    box->transform().SetLocalScale({kBoxScale, kBoxScale, 1.0f});
    gift.gift = &box->gameObject();

    RectTransform* question = ui::Widget("StepQuestion", parts.card, {});
    question->FillParent();
    Button* open = AddVideoButton("ButtonOpenGift", &question->transform(), "Gift.Yes",
                                  Call(&gift, &PanelGift::OnClickYes), rightToLeft);
    Button* no = AddDeclineButton("ButtonNoGift", &question->transform(), Call(&gift, &PanelGift::OnClickNo));
    // The back key is the round's own here: it leaves the round.
    AddScreenKeys(gift.gameObject(), {open, no}, open, rightToLeft);
    gift.stepQuestion = &question->gameObject();

    // The second step fills the same card as the question. It is built in full and switched off at
    // the end, so that only the question shows at first.
    RectTransform* reward = ui::Widget("StepReward", parts.card, {});
    reward->FillParent();
    Image* coin = Shape("CoinBig", &reward->transform(), {kCentre, {0.0f, 90.0f}, {300.0f, 300.0f}}, palette::kWhite,
                        IconSprite(Icon::Coin));
    // The purse the results show lies under this dialog: the coins fly into its own.
    AddCoinFlight(purse, parts.layer->gameObject().GetComponent<RectTransform>(),
                  coin->rectTransform());
    // Left empty here, as the amount is not known while the dialog is being built.
    gift.textCoin = ui::Label("TextCoin", &reward->transform(), {kCentre, {0.0f, -190.0f}, {500.0f, 170.0f}}, "", 140,
                              palette::kInk);
    gift.textCoin->fontStyle = FontStyle::Bold;
    // Starts on the same spot as the big coin, 90 above the card's middle, and is made after it,
    // so it seems to come out of it.
    gift.coinTransform = Shape("FlyingCoin", &reward->transform(), {kCentre, {0.0f, 90.0f}, {120.0f, 120.0f}},
                               palette::kWhite, IconSprite(Icon::Coin))
                             ->rectTransform();
    reward->gameObject().SetActive(false);
    gift.stepReward = &reward->gameObject();
    return &gift.gameObject();
}

GameObject* MakeGiftSkin(bool rightToLeft) {
    DialogParts<PanelGiftSkin> parts = MakeDialog<PanelGiftSkin>("PanelGiftSkin", "GiftSkin.Title");
    PanelGiftSkin& gift = *parts.dialog;
    Color shade = palette::kShadow;
    // The shade is a copy, so thinning it here leaves the palette's opaque shadow colour as it is.
    shade.a = 0.18f;
    Shape("BallShadow", parts.card, {kCentre, {0.0f, -190.0f}, {380.0f, 70.0f}}, shade, CircleSprite());
    // Tipped toward the eye, so that the turn shows on the pattern.
    RectTransform* tilt = ui::Widget("BallTilt", parts.card, {kCentre, {0.0f, 80.0f}, {540.0f, 540.0f}});
    tilt->transform().SetLocalRotation(Quat::Euler(18.0f, 0.0f, 0.0f));
    // The ball is a child of the tilted widget, so its own rotation can change freely while the
    // tilt stays. Its widget reaches down to 80 - 270 = -190, the height at which the shadow is
    // centred.
    auto* ball =
        ui::Widget("Ball", &tilt->transform(), {kCentre, {}, {540.0f, 540.0f}})->gameObject().AddComponent<UiModel>();
    ball->mesh = SceneMeshes::Ball();
    // A material made for this ball alone: changing its colour or texture touches no other ball.
    ball->material = std::make_shared<Material>();
    ball->material->name = "gift ball";
    ball->material->color = palette::kBall;
    ball->meshSize = kBallMeshSize;
    gift.ball = ball;
    Button* take = AddVideoButton("ButtonTakeSkin", parts.card, "GiftNew.Get", Call(&gift, &PanelGiftSkin::OnClickYes),
                                  rightToLeft);
    Button* no = AddDeclineButton("ButtonNoSkin", parts.card, Call(&gift, &PanelGiftSkin::OnClickNo));
    // Hidden from the start and handed to the panel, which holds it as buttonNo. It is still
    // listed among the screen's keys below.
    no->gameObject().SetActive(false);
    gift.buttonNo = &no->gameObject();
    AddScreenKeys(gift.gameObject(), {take, no}, take, rightToLeft);
    return &gift.gameObject();
}

}  // namespace

// Every part is given in fractions of the widget's width, measured from its centre, so the picture
// scales with the widget. Only the width is read, hence the need for a square. With a side of 560,
// the body is 0.84 * 560 = 470 wide and 0.56 * 560 = 314 high.
RectTransform* GiftBoxPicture(const std::string& name, Transform* parent, const Place& place) {
    RectTransform* root = ui::Widget(name, parent, place);
    Transform* at = &root->transform();
    float side = place.size.x;
    auto part = [&](const char* partName, Vec2 centre, Vec2 size, Color color, float turn = 0.0f) {
        Image* image = Shape(partName, at, {kCentre, centre * side, size * side}, color,
                             RoundedPanelSprite(size.y * side * 0.35f));
        image->transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, turn));
    };
    // The order is the stacking: the bows come first and lie behind the lid, the ribbon crosses
    // body and lid, and the knot covers the point where the bows meet. The lid's foot at 0.07
    // overlaps the body's top at 0.11, so no gap shows between them.
    part("BowLeft", {-0.14f, 0.33f}, {0.34f, 0.19f}, palette::kGold, -28.0f);
    part("BowRight", {0.14f, 0.33f}, {0.34f, 0.19f}, palette::kGold, 28.0f);
    part("Body", {0.0f, -0.17f}, {0.84f, 0.56f}, palette::kGiftBox);
    part("Lid", {0.0f, 0.17f}, {0.96f, 0.2f}, palette::kGiftLid);
    part("Ribbon", {0.0f, -0.07f}, {0.16f, 0.68f}, palette::kGold);
    part("Knot", {0.0f, 0.29f}, {0.17f, 0.17f}, palette::kGold);
    return root;
}

Template GiftTemplate(bool rightToLeft) {
    // The parent is ignored, since the dialog stands on its own root canvas. The reading direction
    // is captured by value because the function runs later.
    return Template("PanelGift", [rightToLeft](Transform*) { return MakeGift(rightToLeft); });
}

Template GiftSkinTemplate(bool rightToLeft) {
    return Template("PanelGiftSkin", [rightToLeft](Transform*) { return MakeGiftSkin(rightToLeft); });
}
