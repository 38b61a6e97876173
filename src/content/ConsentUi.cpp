#include "content/ConsentUi.h"

#include <memory>

#include "content/ConsentParts.h"
#include "content/Palette.h"
#include "content/ScreenKeys.h"
#include "content/UiParts.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "texts/PrivacyLocalizator.h"
#include "texts/PrivacyPolicyApplyWindow.h"
#include "texts/PrivacyPolicyLookWindow.h"
#include "texts/PrivacyWindowControl.h"

namespace {

using ui::Place;

// Below the top edge of a card: anchored there, its own top edge `top` units down.
Place FromTop(float top, Vec2 size) { return {{0.5f, 1.0f}, {0.0f, -top}, size, {0.5f, 1.0f}}; }

// A card's first text starts in the rows under its close button, so that in no language does
// its first line run under the button.
constexpr float kFirstTextTop = 16.0f + ui::kLeastTouch + 16.0f;

// The place is left at its defaults because FillParent stretches the panel over the whole layer.
Image* Dim(const std::string& name, Transform* layer) {
    Image* dim = ui::Panel(name, layer, {}, palette::kDim);
    dim->rectTransform()->FillParent();
    return dim;
}

// The policy view and its decline confirmation share one window. The confirmation opened from
// the consent window goes back there; opened from the view, it goes back to the view. One card
// shows at a time: the consent window's card steps aside for the confirmation.
class PolicyWindowFaces : public Component {
public:
    Ref<GameObject> view;
    Ref<GameObject> confirm;
    Ref<GameObject> consentCard;

    void OpenView() { Show(true, false); }
    void OpenConfirm() {
        confirmOnly = !view || !view->activeInHierarchy();
        if (confirmOnly && consentCard) consentCard->SetActive(false);
        Show(false, true);
    }
    void Back() {
        if (confirmOnly) {
            if (consentCard) consentCard->SetActive(true);
            gameObject().SetActive(false);
        } else {
            Show(true, false);
        }
    }

private:
    // Activates the window and sets both faces on every call, so the result does not depend on
    // which face was up when the window was last closed.
    void Show(bool showView, bool showConfirm) {
        gameObject().SetActive(true);
        if (view) view->SetActive(showView);
        if (confirm) confirm->SetActive(showConfirm);
    }

    // Set afresh by each OpenConfirm. OpenView leaves the old value alone, which does no harm
    // because Back is wired only to the confirmation's close button.
    bool confirmOnly = false;
};

PolicyWindowFaces* BuildPolicyWindow(Transform* layer, bool rightToLeft) {
    Image* dim = Dim("PrivacyPolicyLookWindow", layer);
    auto* window = dim->gameObject().AddComponent<PrivacyPolicyLookWindow>();
    // Declining says the game cannot be used: it ends, and the next launch asks again.
    window->AppBehaviourAfterDenied = PrivacyPolicyLookWindow::AppBehaviour::Quit;
    auto* faces = dim->gameObject().AddComponent<PolicyWindowFaces>();
    Ref<PolicyWindowFaces> owner = faces;
    auto call = [owner](void (PolicyWindowFaces::*step)()) {
        return [owner, step] {
            if (owner) (owner.get()->*step)();
        };
    };
    Transform* self = &dim->transform();

    Image* view = consent_ui::Card("PolicyView", self, {{0.5f, 0.5f}, {}, {940.0f, 832.0f}});
    Transform* inside = &view->transform();
    Ref<GameObject> whole = &dim->gameObject();
    auto closeWindow = [whole] {
        if (whole) whole->SetActive(false);
    };
    Button* closeView = consent_ui::CloseButton("ButtonCloseLook", inside, rightToLeft, closeWindow);
    consent_ui::Label("TextLookPolicy", inside, FromTop(kFirstTextTop, {780.0f, 130.0f}), "PrivacyPolicy.PolicyText", 46,
                      palette::kInk);
    Button* page = consent_ui::TextButton("ButtonLookPolicy", inside, FromTop(322.0f, {720.0f, 140.0f}),
                                          palette::kQuietFace, palette::kInk, "PrivacyPolicy.PolicyButton",
                                          consent_ui::OpenPolicyPage);
    GameObject* personalAds = consent_ui::PersonalAdsRow(inside, FromTop(482.0f, {780.0f, 140.0f}), rightToLeft);
    Button* decline = consent_ui::TextButton("ButtonLookDecline", inside, FromTop(642.0f, {720.0f, 140.0f}),
                                             palette::kDecline, palette::kWhite, "PrivacyPolicy.Decline",
                                             call(&PolicyWindowFaces::OpenConfirm));
    // Declining ends the game: the keys start on the way back instead.
    AddScreenKeys(view->transform().parent()->gameObject(), {closeView, page, personalAds->GetComponent<Toggle>(), decline}, closeView,
                  rightToLeft, closeWindow);

    Image* confirm = consent_ui::Card("DeclineConfirm", self, {{0.5f, 0.5f}, {}, {940.0f, 652.0f}});
    inside = &confirm->transform();
    Button* back = consent_ui::CloseButton("ButtonCloseConfirm", inside, rightToLeft, call(&PolicyWindowFaces::Back));
    consent_ui::Label("TextDenied", inside, FromTop(kFirstTextTop, {800.0f, 250.0f}), "PrivacyPolicy.Denied.Window", 50,
                      palette::kInk);
    Ref<PrivacyPolicyLookWindow> denier = window;
    Button* denied = consent_ui::TextButton("ButtonDenied", inside, FromTop(462.0f, {720.0f, 140.0f}), palette::kDecline,
                                            palette::kWhite, "PrivacyPolicy.Decline", [denier] {
                                                if (denier) denier->DeniedPolicy();
                                            });
    AddScreenKeys(confirm->transform().parent()->gameObject(), {back, denied}, back, rightToLeft, call(&PolicyWindowFaces::Back));

    faces->view = &view->transform().parent()->gameObject();
    faces->confirm = &confirm->transform().parent()->gameObject();
    dim->gameObject().SetActive(false);
    return faces;
}

GameObject* BuildApplyWindow(Transform* layer, bool rightToLeft, std::shared_ptr<Ref<PolicyWindowFaces>> policy) {
    Image* dim = Dim("PrivacyPolicyApplyWindow", layer);
    auto* window = dim->gameObject().AddComponent<PrivacyPolicyApplyWindow>();
    Ref<PrivacyPolicyApplyWindow> owner = window;
    Image* card = consent_ui::Card("ConsentCard", &dim->transform(), {{0.5f, 0.5f}, {}, {940.0f, 1212.0f}});
    Transform* inside = &card->transform();
    Button* cancel = consent_ui::CloseButton("ButtonCancelPolicy", inside, rightToLeft, [owner] {
        if (owner) owner->CancelPolicy();
    });
    consent_ui::Label("TextIntro", inside, FromTop(kFirstTextTop, {800.0f, 230.0f}), "PrivacyPolicy.LostIntenetConnection", 44,
                      palette::kInk);
    consent_ui::Label("TextPolicy", inside, FromTop(412.0f, {800.0f, 110.0f}), "PrivacyPolicy.PolicyText", 44,
                      palette::kInk);
    GameObject* personalAds = consent_ui::PersonalAdsRow(inside, FromTop(532.0f, {800.0f, 140.0f}), rightToLeft);
    window->ApplyButton = consent_ui::TextButton("ButtonApply", inside, FromTop(692.0f, {720.0f, 150.0f}),
                                                 palette::kAccept, palette::kWhite, "PrivacyPolicy.Apply", [owner] {
                                                     if (owner) owner->ApplyPolicy();
                                                 });
    // One under the other, each as wide as the card allows: side by side, the policy's name in
    // some languages fits neither on one line nor on two at a size that reads with its neighbours.
    Button* page = consent_ui::TextButton("ButtonPolicy", inside, FromTop(862.0f, {720.0f, 140.0f}), palette::kQuietFace,
                                          palette::kInk, "PrivacyPolicy.PolicyButton", consent_ui::OpenPolicyPage);
    Button* decline = consent_ui::TextButton("ButtonDecline", inside, FromTop(1022.0f, {720.0f, 140.0f}),
                                             palette::kQuietFace, palette::kInk, "PrivacyPolicy.Decline", [policy] {
                                                 if (*policy) (*policy)->OpenConfirm();
                                             });
    AddScreenKeys(dim->gameObject(),
                  {cancel, personalAds->GetComponent<Toggle>(), window->ApplyButton.get(), page, decline},
                  window->ApplyButton.get(), rightToLeft);
    dim->gameObject().SetActive(false);
    return &dim->gameObject();
}

}  // namespace

std::function<void()> BuildConsentUi(Camera* camera) {
    auto* canvas = GameObject::Create("PrivacyCanvas")->AddComponent<Canvas>();
    ui::FitToScreen(*canvas);
    canvas->sortingOrder = 10;
    canvas->worldCamera = camera;
    RectTransform* layer = RectTransform::Create("PrivacyLayer", &canvas->transform());
    layer->FillParent();
    bool rightToLeft = PrivacyLocalizator::ReadsRightToLeft(PrivacyLocalizator::ChosenLanguage());
    // Made in this order so that the policy window lies over the consent window.
    auto policy = std::make_shared<Ref<PolicyWindowFaces>>();
    GameObject* consent = BuildApplyWindow(&layer->transform(), rightToLeft, policy);
    *policy = BuildPolicyWindow(&layer->transform(), rightToLeft);
    (*policy)->consentCard = &consent->transform().Find("ConsentCardFrame")->gameObject();
    canvas->gameObject().AddComponent<PrivacyWindowControl>()->PrivacyWindow = consent;
    return [policy] {
        if (*policy) (*policy)->OpenView();
    };
}
