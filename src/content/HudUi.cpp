/*
 * Builds the race display once, hidden, and hands its changing parts to a RaceHud component. That
 * component sits on the root while the visible parts hang under an inner panel, so the panel can
 * be switched off without switching off the component. Until RaceHud changes them, the place is
 * blank, the bar is empty and the racers' dots wait at the bar's middle.
 */
#include "content/HudUi.h"

#include "content/Palette.h"
#include "content/UiParts.h"
#include "platform/graphics/Shapes.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/RaceHud.h"

namespace {

constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr float kTrackWidth = 520.0f;
constexpr Color kTrackBack{0.07f, 0.08f, 0.15f, 0.75f};

// Placed from the track's middle, so on a track 520 wide x = 260 is the right end, where the
// finish dot goes.
Image* Dot(Transform* track, float size, Color colour) {
    Image* dot = ui::Panel("Dot", track, {{0.5f, 0.5f}, {}, {size, size}}, colour, CircleSprite());
    dot->raycastTarget = false;
    return dot;
}

}  // namespace

void BuildRaceHud(Transform* layer) {
    RectTransform* root = RectTransform::Create("RaceHud", layer);
    root->FillParent();
    auto* hud = root->gameObject().AddComponent<RaceHud>();
    RectTransform* panel = ui::Widget("HudPanel", &root->transform(), {{0.5f, 0.5f}, {}, {}});
    panel->FillParent();
    hud->panel = &panel->gameObject();
    // The pivot is the top right corner as well, so the offset is a plain margin: 40 from the
    // right edge and 50 from the top.
    Image* badge = ui::Panel("PlaceBadge", &panel->transform(), {kTopRight, {-40.0f, -50.0f}, {220.0f, 140.0f}, kTopRight},
                             palette::kDarkCard, RoundedPanelSprite(50.0f));
    badge->raycastTarget = false;
    hud->place = ui::Label("Place", &badge->transform(), {{0.5f, 0.5f}, {}, {190.0f, 120.0f}}, "", 80, palette::kPlayer);
    hud->place->fontStyle = FontStyle::Bold;
    Image* track = ui::Panel("Course", &panel->transform(), {kTop, {0.0f, -120.0f}, {kTrackWidth, 30.0f}}, kTrackBack,
                             RoundedPanelSprite(15.0f));
    track->raycastTarget = false;
    Image* fill = ui::Panel("Fill", &track->transform(), {{0.5f, 0.5f}, {}, {kTrackWidth, 30.0f}}, palette::kBarFill,
                            RoundedPanelSprite(15.0f));
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    fill->raycastTarget = false;
    hud->fill = fill;
    hud->track = track->rectTransform();
    // The finish at the bar's end.
    Dot(&track->transform(), 40.0f, palette::kWhite)->rectTransform()->anchoredPosition = {kTrackWidth * 0.5f, 0.0f};
    // Starts at 1 because entry 0 is the player's, filled below.
    for (int i = 1; i < RaceHud::kRacers; ++i) {
        hud->dots[static_cast<size_t>(i)] = Dot(&track->transform(), 34.0f, palette::kWhite);
    }
    // The player's, last so that it lies on top.
    hud->dots[0] = Dot(&track->transform(), 52.0f, palette::kPlayer);
    panel->gameObject().SetActive(false);
}
