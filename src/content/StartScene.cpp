#include "content/StartScene.h"

#include <cmath>

#include "ads/ADS.h"
#include "ads/CrashlyticsInit.h"
#include "content/GameSounds.h"
#include "content/OverlayParts.h"
#include "content/Palette.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Shapes.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/Splash.h"

namespace {

constexpr int kSpinnerDots = 8;
constexpr float kSpinnerRadius = 70.0f;

// A ring of dots fading round it, so that its turn shows.
GameObject* AddSpinner(Transform* layer) {
    RectTransform* ring = ui::Widget("Loading", layer, {{0.5f, 0.38f}, {}, {200.0f, 200.0f}});
    for (int dot = 0; dot < kSpinnerDots; ++dot) {
        float angle = static_cast<float>(dot) * 2.0f * kPi / kSpinnerDots;
        float size = 30.0f + 2.0f * static_cast<float>(dot);
        Color colour = palette::kWhite;
        colour.a = 0.3f + 0.7f * static_cast<float>(dot) / (kSpinnerDots - 1);
        ui::Panel("Dot", &ring->transform(),
                  {{0.5f, 0.5f}, {kSpinnerRadius * std::cos(angle), kSpinnerRadius * std::sin(angle)}, {size, size}}, colour,
                  CircleSprite());
    }
    return &ring->gameObject();
}

// The Game scene's music is made while the splash waits for its ad, after its first pictures
// are up, so that neither they nor the Game scene's first frame wait for it.
class MusicAhead : public Component {
public:
    void Start() override { StartCoroutine(Prepare()); }

private:
    Routine Prepare() {
        co_await NextFrame{};
        co_await NextFrame{};
        GameSounds::Prepare();
    }
};

}  // namespace

// The ad manager and the crash reporter's start live here, once per run, and stay for every Game
// scene after; the splash hands over to the Game scene. The first frame is the camera's clear alone, in the splash's
// colour, as quick as a frame can be; the splash's pictures come with the second.
void BuildStartScene() {
    GameObject::Create("ADS")->AddComponent<ADS>();
    GameObject::Create("CrashlyticsInit")->AddComponent<CrashlyticsInit>();
    GameObject::Create("MusicAhead")->AddComponent<MusicAhead>();
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = Lerp(palette::kBackdropStart[0], palette::kBackdropFinish[0], 0.5f);
    RectTransform* layer = ui::OwnCanvas("SplashArt", nullptr, 0);
    static const SpritePtr sky = VerticalGradientSprite(palette::kBackdropStart[0], palette::kBackdropFinish[0]);
    ui::Panel("Backdrop", &layer->transform(), {}, palette::kWhite, sky)->rectTransform()->FillParent();
    Text* title = ui::Label("Title", &layer->transform(), {{0.5f, 0.56f}, {}, {900.0f, 200.0f}}, "DROP RACE", 130,
                            palette::kWhite);
    title->fontStyle = FontStyle::Bold;
    GameObject* art = &layer->transform().parent()->gameObject();
    art->SetActive(false);
    auto* splash = GameObject::Create("Splash")->AddComponent<Splash>();
    splash->art = art;
    splash->loading = AddSpinner(&layer->transform());
}
