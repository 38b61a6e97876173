/*
 * Builds the lobby shown while a round loads and the prompt panel of the tutorial round. Each
 * builder makes a full-screen root under the given parent, adds the panel's component to it and
 * stores in that component the labels, icons and bars it will change later. Texts that depend on
 * the round are left empty here, while fixed ones are made from text keys. The one thing that
 * moves by itself is the tutorial's hand, which loops from the moment it is built.
 */
#include "content/LobbyTemplates.h"

#include <fmt/format.h>

#include "content/Palette.h"
#include "content/UiParts.h"
#include "platform/graphics/Shapes.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetTweens.h"
#include "race/ControllerTutorial.h"
#include "race/PanelLoading.h"

namespace {

// Rows are stacked this high with a gap of 20, so they step down by 170: row 0 is centred at -190
// and row 3 at -700. Row 3 then ends at -775, inside the card's height of 900.
constexpr float kRowHeight = 150.0f;
// The first count is shown big and shrinks into place, like the ones after it.
constexpr float kFirstCountScale = 2.2f;

// Row 0 is always the player's, lit in the player's colour.
void AddLobbyRow(PanelLoading& lobby, Transform* rows, int index) {
    // The same index fills all four arrays of the panel, so one row's icon, name, bar and percent
    // stay together. It has to be below PanelLoading::kRows.
    auto row = static_cast<size_t>(index);
    bool player = index == 0;
    Color ink = player ? palette::kInk : palette::kWhite;
    float y = -190.0f - static_cast<float>(index) * (kRowHeight + 20.0f);
    Image* back = ui::Panel(fmt::format("Row{}", index), rows, {{0.5f, 1.0f}, {0.0f, y}, {860.0f, kRowHeight}},
                            player ? palette::kPlayer : palette::kRow, RoundedPanelSprite(50.0f));
    Transform* inside = &back->transform();
    lobby.iconSkins[row] = ui::Panel("Icon", inside, {{0.0f, 0.5f}, {85.0f, 0.0f}, {110.0f, 110.0f}}, palette::kWhite,
                                     RoundedPanelSprite(55.0f));
    // The pivot is on the left edge, so the name starts at 160 however wide it is, 20 past the
    // icon, whose edge is at 85 + 55 = 140. Without wrapping, a long name stays on one line and
    // does not run down into the bar.
    Text* name = ui::Label("Name", inside, {{0.0f, 0.5f}, {160.0f, 30.0f}, {460.0f, 70.0f}, {0.0f, 0.5f}}, "", 48,
                           palette::kInk, TextAnchor::MiddleLeft);
    name->wrap = false;
    lobby.namePlayer[row] = name;
    ui::Panel("Bar", inside, {{0.0f, 0.5f}, {160.0f, -32.0f}, {500.0f, 34.0f}, {0.0f, 0.5f}}, palette::kBarBack,
              RoundedPanelSprite(17.0f));
    // Lies exactly over the bar behind it and is cut off by its fill amount rather than resized:
    // at 0.4 it shows 200 of its 500 units. Both end at 660, short of the percent label, which
    // begins at 860 - 90 - 75 = 695.
    Image* fill = ui::Panel("Fill", inside, {{0.0f, 0.5f}, {160.0f, -32.0f}, {500.0f, 34.0f}, {0.0f, 0.5f}},
                            palette::kBarFill, RoundedPanelSprite(17.0f));
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    lobby.fillProgress[row] = fill;
    lobby.textProgress[row] = ui::Label("Percent", inside, {{1.0f, 0.5f}, {-90.0f, 0.0f}, {150.0f, 90.0f}}, "0%", 48, ink);
}

// The counter and the card of rows are siblings under the root. The rows can therefore be switched
// off through panelLoading while the counter shows.
GameObject* MakeLobby(Transform* parent) {
    RectTransform* root = RectTransform::Create("PanelLoading", parent);
    root->FillParent();
    auto* lobby = root->gameObject().AddComponent<PanelLoading>();
    // Hidden until the rows go and the count begins.
    // High above the ball, so that the count never hides it.
    Text* counter = ui::Label("TextCounter", &root->transform(), {{0.5f, 0.82f}, {}, {700.0f, 260.0f}}, "3", 180,
                              palette::kWhite);
    counter->fontStyle = FontStyle::Bold;
    ui::Outline(counter, palette::kInk, 0.07f);
    // Set while the label is still hidden, so that the first count is already large when it
    // appears: size 180 at 2.2 looks like 396.
    counter->transform().SetLocalScale({kFirstCountScale, kFirstCountScale, 1.0f});
    counter->gameObject().SetActive(false);
    lobby->textCounter = counter;
    Image* rows = ui::Panel("Rows", &root->transform(), {{0.5f, 0.55f}, {}, {940.0f, 900.0f}}, palette::kDarkCard,
                            RoundedPanelSprite(60.0f));
    ui::KeyLabel("Title", &rows->transform(), {{0.5f, 1.0f}, {0.0f, -80.0f}, {800.0f, 100.0f}}, "Common.Loading", true, 64,
                 palette::kWhite);
    lobby->panelLoading = &rows->gameObject();
    // The rows hang on the card, so hiding the card hides them too. The count comes from the
    // panel, whose arrays the rows fill.
    for (int index = 0; index < PanelLoading::kRows; ++index) AddLobbyRow(*lobby, &rows->transform(), index);
    return &root->gameObject();
}

// A hand that presses in the lower part of the screen and drags up and to the sides, as the
// stick wants, over a faint ring where the stick appears.
void AddDragHand(Transform* parent) {
    RectTransform* area = ui::Widget("DragHint", parent, {{0.5f, 0.0f}, {300.0f, 300.0f}, {300.0f, 300.0f}});
    // Neither the ring nor the hand takes touches, so a finger put down on the hint is not caught
    // by it.
    ui::Panel("Ring", &area->transform(), {{0.5f, 0.5f}, {0.0f, 0.0f}, {230.0f, 230.0f}}, {1.0f, 1.0f, 1.0f, 0.35f},
              CircleSprite())
        ->raycastTarget = false;
    Image* hand = ui::Panel("Hand", &area->transform(), {{0.5f, 0.5f}, {30.0f, -70.0f}, {170.0f, 170.0f}}, palette::kWhite,
                            IconSprite(Icon::Hand));
    hand->raycastTarget = false;
    Transform& pressed = hand->transform();
    RectTransform& moved = *hand->rectTransform();
    // Every move aims at a point counted from this resting place, not from where the last move
    // ended, so the path cannot drift. From (30, -70) the hand goes up to (30, 40), right to (120,
    // 20), left to (-60, 20) and back.
    Vec2 base = moved.anchoredPosition;
    Sequence drag = Tweens::NewSequence();
    drag.Append(Tweens::Scale(pressed, 0.85f, 0.25f));
    drag.Append(WidgetTweens::AnchoredMove(moved, base + Vec2{0.0f, 110.0f}, 0.6f).SetEase(Ease::InOutSine));
    drag.Append(WidgetTweens::AnchoredMove(moved, base + Vec2{90.0f, 90.0f}, 0.45f).SetEase(Ease::InOutSine));
    drag.Append(WidgetTweens::AnchoredMove(moved, base + Vec2{-90.0f, 90.0f}, 0.8f).SetEase(Ease::InOutSine));
    drag.Append(WidgetTweens::AnchoredMove(moved, base, 0.5f).SetEase(Ease::InOutSine));
    // The hand is back at its base and at full size before the pause, so the restart does not
    // jump. One round takes 3.25 seconds with the pause.
    drag.Append(Tweens::Scale(pressed, 1.0f, 0.25f));
    drag.AppendInterval(0.4f);
    drag.SetLoops(-1, LoopType::Restart);
    drag.SetTarget(&hand->gameObject());
}

GameObject* MakeTutorialPanel(Transform* parent) {
    RectTransform* root = RectTransform::Create("PanelTutor", parent);
    root->FillParent();
    auto* tutorial = root->gameObject().AddComponent<ControllerTutorial>();
    // At the top between the corner buttons, clear of the way back and of the ball below.
    Image* card = ui::Panel("Card", &root->transform(), {{0.5f, 1.0f}, {0.0f, -40.0f}, {660.0f, 270.0f}, {0.5f, 1.0f}},
                            palette::kCard, RoundedPanelSprite(50.0f));
    card->raycastTarget = false;
    Transform* inside = &card->transform();
    ui::KeyLabel("Title", inside, {{0.5f, 1.0f}, {0.0f, -50.0f}, {600.0f, 76.0f}}, "Tutor.Lern", true, 56, palette::kInk);
    tutorial->textTarget = ui::Label("TextTarget", inside, {{0.5f, 0.5f}, {0.0f, -8.0f}, {600.0f, 76.0f}}, "", 50,
                                     palette::kInk);
    ui::KeyLabel("Finish", inside, {{0.5f, 0.0f}, {0.0f, 50.0f}, {600.0f, 66.0f}}, "Tutor.Finish", false, 44, palette::kInk);
    // Beside the hand that shows it, where the finger that follows will not cover it, and clear
    // of the platform numbers down the middle.
    Text* move = ui::KeyLabel("Move", &root->transform(), {{0.5f, 0.0f}, {-290.0f, 330.0f}, {420.0f, 220.0f}},
                              "Tutor.Move", true, 64, palette::kWhite);
    move->fontStyle = FontStyle::Bold;
    ui::Outline(move, palette::kInk, 0.08f);
    AddDragHand(&root->transform());
    return &root->gameObject();
}

}  // namespace

Template LobbyTemplate() { return Template("PanelLoading", MakeLobby); }

Template TutorialTemplate() { return Template("PanelTutor", MakeTutorialPanel); }
