/*
 * Builds the Game scene's main canvas and fills in the fields of the ControllerUI that sits on it.
 * The menu's widgets start out of sight, and their buttons call back into the controller through
 * handlers that test their target first. Panels made later on the same layer lie over earlier
 * ones, so the order of the calls is also the drawing order. The lobby, tutorial, rating and gift
 * dialogs are handed over as templates. The privacy screens come from BuildConsentUi, whose
 * returned opener is passed down to the settings panel.
 */
#include "content/GameUi.h"

#include <functional>

#include "content/ConsentParts.h"
#include "content/ConsentUi.h"
#include "content/GiftNewUi.h"
#include "content/GiftUi.h"
#include "content/LobbyTemplates.h"
#include "content/OverlayParts.h"
#include "content/Palette.h"
#include "content/PromotionTemplates.h"
#include "content/PurseBox.h"
#include "content/ResultsUi.h"
#include "content/ShellUi.h"
#include "content/ShopUi.h"
#include "shell/GradientBackground.h"
#include "content/UiParts.h"
#include "content/UiSprites.h"
#include "platform/graphics/Shapes.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ControllerUI.h"
#include "screens/GiftNew.h"
#include "shell/Options.h"
#include "texts/Localizator.h"

namespace {

using ui::Place;

// The corner constants serve as both anchor and pivot of a button, so its offset is the plain
// distance from the corner of the screen to the same corner of the button.
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};
constexpr Vec2 kRoundButton{160.0f, 160.0f};
// The round buttons at the bottom stand clear of the banner.
constexpr float kAboveBanner = ui::kBannerHeight + 40.0f;

// Hides a widget by scaling it to zero while its object stays active. Showing it again means
// restoring the scale; SetActive(true) alone would change nothing. The result is returned so that
// it can be stored straight in a controller field.
Ref<GameObject> Hidden(GameObject& widget) {
    widget.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    return &widget;
}

void AddPurse(ControllerUI& screen, Transform* layer) {
    PurseBox purse = MakePurseBox("PanelMoney", layer);
    screen.scoreText = purse.amount;
    screen.panelMoney = Hidden(purse.box->gameObject());
}

// Builds the name field with the game's title above it. Both hang from one panel, so scaling that
// panel hides or shows them together.
void AddNamePanel(ControllerUI& screen, Transform* layer) {
    Image* panel = ui::Panel("PanelUserName", layer, {{0.5f, 0.68f}, {}, {720.0f, 150.0f}}, palette::kRound,
                             RoundedPanelSprite(75.0f));
    // The box is fully transparent: it carries the input field, while the visible shape is the
    // panel behind it.
    Image* box = ui::Panel("InputName", &panel->transform(), {{0.5f, 0.5f}, {}, {640.0f, 110.0f}},
                           {1.0f, 1.0f, 1.0f, 0.0f});
    auto* field = box->gameObject().AddComponent<InputField>();
    field->textComponent = ui::Label("Text", &box->transform(), {{0.5f, 0.5f}, {}, {620.0f, 100.0f}}, "", 64, palette::kInk);
    field->characterLimit = 16;
    // The game's name rides on the name panel, so it comes and goes with the menu.
    Text* title = ui::Label("Title", &panel->transform(), {{0.5f, 1.0f}, {0.0f, 160.0f}, {900.0f, 200.0f}}, "DROP RACE", 130,
                            palette::kWhite);
    title->fontStyle = FontStyle::Bold;
    Ref<ControllerUI> owner = &screen;
    // The entered text is not passed on; the controller is only told that editing has ended.
    field->onEndEdit.AddListener([owner](const std::string&) {
        if (owner) owner->ChangeUserName();
    });
    screen.panelUserName = Hidden(panel->gameObject());
}

// The switches show a full or a faded picture; the labels say which switch is which.
GameObject* AddSettings(Transform* layer, const std::function<void()>& openPrivacy) {
    // FillParent on the next line replaces this size, so the dimming covers the whole layer on any
    // screen shape.
    Image* dim = ui::Panel("PanelSettings", layer, {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}}, palette::kDim);
    dim->rectTransform()->FillParent();
    Image* card = ui::Panel("Card", &dim->transform(), {{0.5f, 0.5f}, {}, {760.0f, 860.0f}}, palette::kCard,
                            RoundedPanelSprite(60.0f));
    Transform* inside = &card->transform();
    ui::KeyLabel("Title", inside, {{0.5f, 1.0f}, {0.0f, -90.0f}, {660.0f, 110.0f}}, "Common.Option", true, 72, palette::kInk);
    auto* options = card->gameObject().AddComponent<Options>();
    options->Switch = {ColouredPanelSprite(palette::kQuiet, 42.0f), ColouredPanelSprite(palette::kStart, 42.0f)};
    Ref<Options> switches = options;
    // The faces are white because the switch pictures carry their own colour, which another tint
    // would alter.
    Button* sound = ui::LabelledButton("ButtonSound", inside, {{0.5f, 0.69f}, {}, {560.0f, 140.0f}}, palette::kWhite,
                                       "Common.Sound", [switches] {
                                           if (switches) switches->OnClickSound();
                                       });
    Button* music = ui::LabelledButton("ButtonMusic", inside, {{0.5f, 0.51f}, {}, {560.0f, 140.0f}}, palette::kWhite,
                                       "Common.Music", [switches] {
                                           if (switches) switches->OnClickMusic();
                                       });
    consent_ui::TextButton("ButtonPrivacy", inside, {{0.5f, 0.335f}, {}, {560.0f, 120.0f}}, palette::kQuietFace, palette::kInk,
                           "PrivacyPolicy.PolicyButton", openPrivacy);
    // Options gets the buttons' own images, so this has to come after both buttons are made.
    options->imgSound = sound->gameObject().GetComponent<Image>();
    options->imgMusic = music->gameObject().GetComponent<Image>();
    Ref<GameObject> panel = &dim->gameObject();
    // Closing deactivates the dimmed panel with the card inside it, the same object the gear
    // button activates.
    ui::LabelledButton("ButtonCloseSettings", inside, {{0.5f, 0.0f}, {0.0f, 100.0f}, {420.0f, 120.0f}}, palette::kAction,
                       "Common.Close", [panel] {
                           if (panel) panel->SetActive(false);
                       });
    dim->gameObject().SetActive(false);
    return &dim->gameObject();
}

// Builds the start menu and the in-race button and stores them in the controller. They are hidden
// in two ways: the start button is inactive, while the others are scaled to zero. Code that shows
// them must use the matching way.
void AddMenu(ControllerUI& screen, Transform* layer, const std::function<void()>& openPrivacy) {
    Ref<ControllerUI> owner = &screen;
    // Wraps a controller method as a click handler, which does nothing if the controller reference
    // is empty when the button is pressed.
    auto call = [owner](void (ControllerUI::*handler)()) {
        return [owner, handler] {
            if (owner) (owner.get()->*handler)();
        };
    };
    Button* start = ui::LabelledButton("ButtonStart", layer, {{0.5f, 0.30f}, {}, {680.0f, 200.0f}}, palette::kStart,
                                       "Common.Start", call(&ControllerUI::OnClickStart));
    start->gameObject().SetActive(false);
    screen.buttonStart = &start->gameObject();
    AddNamePanel(screen, layer);
    AddPurse(screen, layer);
    // Made last so that it covers the menu; the gear finds it through the shared slot.
    auto settings = std::make_shared<Ref<GameObject>>();
    // The handler captures the shared slot while it is still empty; the last line of this function
    // fills it with the settings panel.
    Button* gear = ui::IconButton("ButtonSettings", layer, {kTopLeft, {40.0f, -50.0f}, kRoundButton, kTopLeft},
                                  palette::kRound, IconSprite(Icon::Gear), [settings] {
                                      if (*settings) (*settings)->SetActive(true);
                                  });
    screen.buttonSettings = Hidden(gear->gameObject());
    Button* skins = ui::IconButton("ButtonSkins", layer, {kBottomLeft, {60.0f, kAboveBanner}, kRoundButton, kBottomLeft},
                                   palette::kRound, IconSprite(Icon::Shirt), call(&ControllerUI::OnClickButtonShop));
    screen.buttonSkins = Hidden(skins->gameObject());
    Button* rate = ui::IconButton("ButtonRate", layer, {kBottomRight, {-60.0f, kAboveBanner}, kRoundButton, kBottomRight},
                                  palette::kRound, IconSprite(Icon::Star), call(&ControllerUI::ShowDialRate));
    screen.buttonRate = Hidden(rate->gameObject());
    // Takes exactly the gear's corner, offset and size, so the two buttons must not be shown at
    // the same time.
    Button* leave = ui::IconButton("ButtonEndGame", layer, {kTopLeft, {40.0f, -50.0f}, kRoundButton, kTopLeft},
                                   palette::kRound, IconSprite(Icon::Play), call(&ControllerUI::OnClickEscape));
    // The play arrow turned round: back to the menu.
    leave->transform().Find("Icon")->SetLocalRotation(Quat::Euler(0.0f, 0.0f, 180.0f));
    screen.buttonEndGame = Hidden(leave->gameObject());
    // Not wrapped in Hidden, because BuildGiftNewButton scales its button to zero itself.
    screen.buttonGiftNew = BuildGiftNewButton(layer, Localizator::ReadsRightToLeft());
    *settings = AddSettings(layer, openPrivacy);
}

}  // namespace

// Call it after the skin controller has its data, since the shop panel is built from it here. The
// camera is shared with the privacy canvas.
void BuildGameUi(GameObject* joystick, Camera* camera, ControllerSkin& skins) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = 0.5f;
    canvas->worldCamera = camera;
    RectTransform* layer = RectTransform::Create("UiLayer", &canvas->transform());
    layer->FillParent();
    // The controller lives on the canvas object itself and must exist before AddMenu, which writes
    // its fields and binds handlers to it.
    auto* screen = canvas->gameObject().AddComponent<ControllerUI>();
    screen->Joystick = joystick;
    // First, so that every control of the menu is in front of it.
    AddPromotionIcon(&layer->transform());
    // The argument is evaluated first, so the privacy canvas is built before the menu. It still
    // belongs above this canvas because it sets a sorting order of 10.
    AddMenu(*screen, &layer->transform(), BuildConsentUi(camera));
    // Results and shop go onto the layer after the menu, so they cover it when shown.
    screen->panelEndGame = BuildResultsPanel(&layer->transform());
    bool rightToLeft = Localizator::ReadsRightToLeft();
    screen->panelSkins = BuildShopPanel(&layer->transform(), skins, rightToLeft);
    // These fields take templates, which is why they get no layer; the reading direction is fixed
    // when the template is made.
    screen->panelGift = GiftTemplate(rightToLeft);
    screen->panelGiftSkin = GiftSkinTemplate(rightToLeft);
    screen->panelLoading = LobbyTemplate();
    screen->panelTutor = TutorialTemplate();
    screen->dialRate = RatingDialogTemplate();
    screen->background = BuildBackdrop();
    BuildMessageBar();
}
