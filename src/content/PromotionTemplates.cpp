#include "content/PromotionTemplates.h"

#include "ads/KorvaneAdsSchedulerIcon.h"
#include "content/Palette.h"
#include "content/RingedButton.h"
#include "content/ScreenKeys.h"
#include "content/UiParts.h"
#include "platform/graphics/Shapes.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ControllerUI.h"
#include "texts/Localizator.h"

namespace {

constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float kIconSide = 180.0f;
constexpr float kFrameRadius = 40.0f;
constexpr float kPictureSide = 164.0f;
// Over the menu and its dialogs: the panel is the one thing on screen while it is open.
constexpr int kPanelSortingOrder = 40;

// Anchored on the left edge, a little above the middle, with its pivot at its left middle: at
// its display place (60, -150) it sits in the free band between the name panel and the start
// button, whatever the screen's height, on the side no corner control reaches.
GameObject* MakeIcon(Transform* parent) {
    // An ink frame round the picture: whatever the picture's colours, the icon stands out from the
    // sky and the platforms, and the picture from its frame.
    Image* face = ui::Panel("KorvaneAdsIcon", parent, {{0.0f, 0.574f}, {}, {kIconSide, kIconSide}, {0.0f, 0.5f}}, kClear,
                            RoundedPanelSprite(kFrameRadius));
    Image* picture = ui::Panel("Picture", &face->transform(), {{0.5f, 0.5f}, {}, {kPictureSide, kPictureSide}}, kClear);
    picture->raycastTarget = false;
    AddFocusRing(face->transform(), {kIconSide, kIconSide}, kFrameRadius);
    auto* button = face->gameObject().AddComponent<Button>();
    button->SetInteractable(false);
    auto* scheduler = face->gameObject().AddComponent<KorvaneAdsSchedulerIcon>();
    scheduler->frameColor = palette::kInk;
    Ref<KorvaneAdsSchedulerIcon> owner = scheduler;
    button->onClick.AddListener([owner] {
        if (owner) owner->onCallIntersitial();
    });
    // Says what the picture is: an advertisement, in white on a deep gold plate inside the frame's
    // corner. The plate backs the label, as a button's face does: it is no picture of its own.
    RectTransform* badge = ui::Widget("Text", &face->transform(), {{1.0f, 1.0f}, {-6.0f, -6.0f}, {84.0f, 52.0f}, {1.0f, 1.0f}});
    Image* plate = ui::Panel("Plate", &badge->transform(), {{0.5f, 0.5f}, {}, {84.0f, 52.0f}}, palette::kBonusDeep,
                             RoundedPanelSprite(26.0f));
    plate->raycastTarget = false;
    Text* label = ui::Label("Label", &plate->transform(), {{0.5f, 0.5f}, {}, {70.0f, 44.0f}}, "AD", 34, palette::kWhite);
    label->fontStyle = FontStyle::Bold;
    badge->gameObject().SetActive(false);
    return &face->gameObject();
}

Button* AddHeader(Transform* body) {
    constexpr Vec2 kHeader{820.0f, 170.0f};
    constexpr float kClose = ui::kLeastTouch;
    constexpr float kCloseInset = 10.0f;
    RectTransform* header = ui::Widget("Header", body, {{0.5f, 1.0f}, {0.0f, -110.0f}, kHeader});
    // Centred over the picture and clear of the close button on either side; two lines at the
    // caption's size, and an ellipsis after them.
    float captionWidth = kHeader.x - 2.0f * (kClose + kCloseInset + 20.0f);
    Text* caption = ui::Label("headerText", &header->transform(), {{0.5f, 0.5f}, {}, {captionWidth, kHeader.y - 10.0f}},
                              "", 56, palette::kInk);
    caption->fontStyle = FontStyle::Bold;
    // An ink cross on a quiet disc, as on the game's other cards, at the end of the line as the
    // language reads; the scheduler binds it.
    Vec2 end{Localizator::ReadsRightToLeft() ? 0.0f : 1.0f, 0.5f};
    float inward = end.x == 0.0f ? 1.0f : -1.0f;
    RingedButton close = MakeRingedButton("closeBtn", &header->transform(), {end, {kCloseInset * inward, 0.0f}, {kClose, kClose}, end},
                                          palette::kQuietFace, kClose * 0.5f);
    ui::Label("Text", &close.face->transform(), {{0.5f, 0.5f}, {0.0f, 4.0f}, {90.0f, 90.0f}}, "\u00d7", 80, palette::kInk);
    return close.button;
}

GameObject* MakePanel(Transform* parent) {
    GameObject* root = GameObject::Create("KorvaneAdsIconIntersitial", parent);
    auto* canvas = root->AddComponent<Canvas>();
    ui::FitToScreen(*canvas);
    canvas->sortingOrder = kPanelSortingOrder;
    Image* dim = ui::Panel("Panel", &root->transform(), {}, palette::kDim);
    dim->rectTransform()->FillParent();
    Image* body = ui::Panel("BodyPanel", &dim->transform(), {{0.5f, 0.5f}, {}, {900.0f, 1120.0f}}, palette::kCard,
                            RoundedPanelSprite(60.0f));
    Button* close = AddHeader(&body->transform());
    ui::Panel("Image", &body->transform(), {{0.5f, 0.5f}, {0.0f, 40.0f}, {600.0f, 600.0f}}, palette::kWhite)
        ->preserveAspect = true;
    // The label for every language but Russian, which the panel sets itself.
    Button* download = ui::LabelledButton("GoBtn", &body->transform(), {{0.5f, 0.0f}, {0.0f, 150.0f}, {620.0f, 170.0f}},
                                          palette::kStart, "", [] {});
    download->transform().Find("Text")->gameObject().GetComponent<Text>()->text = "DOWNLOAD";
    // The way out first: Enter does not open a store page by chance.
    // The back key closes the panel as its cross does, whatever the scheduler bound to it.
    Ref<Button> cross = close;
    AddScreenKeys(*root, {close, download}, close, Localizator::ReadsRightToLeft(), [cross] {
        if (cross) cross->onClick.Invoke();
    });
    return root;
}

// Shows its children with the start menu and hides them with it, as the menu's own widgets do.
class FollowStartMenu : public Component {
public:
    void Start() override { transform().SetLocalScale({0.0f, 0.0f, 0.0f}); }
    void Update() override {
        bool shown = ControllerUI::instance && ControllerUI::instance->buttonStart &&
                     ControllerUI::instance->buttonStart->activeSelf();
        if (shown == shown_) return;
        shown_ = shown;
        Tweens::Scale(transform(), shown ? 1.0f : 0.0f, 1.0f);
    }

private:
    bool shown_ = false;
};

}  // namespace

void RegisterPromotionTemplates(Resources& resources) {
    resources.Register("KorvaneAdsPrefabs/KorvaneAdsIcon", Template("KorvaneAdsIcon", MakeIcon));
    resources.Register("KorvaneAdsPrefabs/KorvaneAdsIconIntersitial", Template("KorvaneAdsIconIntersitial", MakePanel));
}

PointerTarget* AddPromotionIcon(Transform* layer) {
    RectTransform* promotion = RectTransform::Create("CanvasUI", layer);
    // It grows and shrinks about the icon's anchor, so the icon stays in its place meanwhile.
    promotion->pivot = {0.0f, 0.574f};
    promotion->FillParent();
    promotion->gameObject().AddComponent<FollowStartMenu>();
    GameObject* icon = Instantiate(Resources::Load("KorvaneAdsPrefabs/KorvaneAdsIcon"), &promotion->transform());
    return icon != nullptr ? icon->GetComponent<Button>() : nullptr;
}
