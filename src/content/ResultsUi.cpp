#include "content/ResultsUi.h"

#include <fmt/format.h>

#include "content/FitToCanvas.h"
#include "content/OverlayParts.h"
#include "content/Palette.h"
#include "content/ScreenKeys.h"
#include "content/UiParts.h"
#include "content/UiSprites.h"
#include "platform/graphics/Shapes.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/PanelEndGame.h"
#include "screens/ResultsCelebration.h"
#include "texts/Localizator.h"

namespace {

constexpr int kRowFontSize = 58;

using ui::Place;

constexpr float kRowHeight = 130.0f;
constexpr float kRowGap = 22.0f;
constexpr Vec2 kCardSize{900.0f, 1400.0f};
// After the tutorial only the first row, the lifted button and the hint show: the card closes up
// round them.
constexpr float kTutorialCardHeight = 1015.0f;

// The card's height follows what the results show.
class ResultsCardHeight : public Component {
public:
    Ref<GameObject> hint;

    void LateUpdate() override {
        auto* rect = GetComponent<RectTransform>();
        bool tutorial = hint && hint->activeSelf();
        rect->sizeDelta.y = tutorial ? kTutorialCardHeight : kCardSize.y;
    }
};

// A row reads from its place to its name; right to left, from the right.
void AddRows(PanelEndGame& panel, Transform* card, bool rightToLeft) {
    Vec2 start{rightToLeft ? 1.0f : 0.0f, 0.5f};
    float inward = rightToLeft ? -1.0f : 1.0f;
    SpritePtr plain = ColouredPanelSprite(palette::kRow, 40.0f);
    panel.bgGold = ColouredPanelSprite(palette::kGold, 40.0f);
    for (int place = 0; place < PanelEndGame::kRows; ++place) {
        float y = -300.0f - static_cast<float>(place) * (kRowHeight + kRowGap);
        Image* row = ui::Panel(fmt::format("Row{}", place), card, {{0.5f, 1.0f}, {0.0f, y}, {780.0f, kRowHeight}},
                               palette::kWhite, plain);
        // The place on a white disc reads on the plain rows and on the player's gold one alike.
        Image* disc = ui::Panel("PlaceDisc", &row->transform(), {start, {inward * 75.0f, 0.0f}, {92.0f, 92.0f}},
                                palette::kWhite, CircleSprite());
        disc->raycastTarget = false;
        Text* number = ui::Label("Place", &disc->transform(), {{0.5f, 0.5f}, {}, {80.0f, 80.0f}},
                                 std::to_string(place + 1), 56, palette::kInk);
        number->fontStyle = FontStyle::Bold;
        Text* name = ui::Label("Name", &row->transform(), {start, {inward * 150.0f, 0.0f}, {590.0f, 110.0f}, start}, "", kRowFontSize,
                               palette::kInk, rightToLeft ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
        // A long name shrinks to fit its row rather than break in the middle of a word.
        name->wrap = false;
        panel.txtName[static_cast<size_t>(place)] = name;
        panel.bgPos[static_cast<size_t>(place)] = row;
    }
}

// The coin box shows the reward counting; it is also the box that goes when the count reaches 0.
void AddScoreBox(PanelEndGame& panel, Transform* card, bool rightToLeft) {
    Vec2 start{rightToLeft ? 1.0f : 0.0f, 0.5f};
    Vec2 end{rightToLeft ? 0.0f : 1.0f, 0.5f};
    float inward = rightToLeft ? -1.0f : 1.0f;
    Image* box = ui::Panel("ScoreBox", card, {{0.5f, 0.0f}, {0.0f, 480.0f}, {520.0f, 140.0f}}, palette::kRow,
                           RoundedPanelSprite(70.0f));
    ui::KeyLabel("Earned", &box->transform(), {start, {inward * 150.0f, 0.0f}, {240.0f, 100.0f}}, "Finish.Earned", true, 44,
                 palette::kWhite);
    ui::Panel("Coin", &box->transform(), {end, {-inward * 190.0f, 0.0f}, {80.0f, 80.0f}}, palette::kWhite,
              IconSprite(Icon::Coin))
        ->raycastTarget = false;
    panel.textScore = ui::Label("TextScore", &box->transform(), {end, {-inward * 80.0f, 0.0f}, {130.0f, 110.0f}}, "0", 64,
                                palette::kWhite);
    panel.panelMoney = &box->gameObject();
}

// The five-fold offer costs a video: its icon on the side the label starts from, as on the other
// buttons that play one, and the label in the room beside it with a gap, so that no language's
// label runs up to the icon.
void AddVideoIcon(GameObject& button, float buttonWidth, bool rightToLeft) {
    constexpr float kEnds = 40.0f;
    constexpr float kIcon = 96.0f;
    constexpr float kGap = 32.0f;
    float inward = rightToLeft ? -1.0f : 1.0f;
    float labelWidth = buttonWidth - 2.0f * kEnds - kIcon - kGap;
    float labelCentre = buttonWidth * 0.5f - kEnds - labelWidth * 0.5f;
    button.transform().Find("Text")->gameObject().GetComponent<RectTransform>()->SetRect(
        {0.5f, 0.5f}, {0.5f, 0.5f}, {inward * labelCentre, 0.0f}, {labelWidth, 150.0f});
    float iconCentre = buttonWidth * 0.5f - kEnds - kIcon * 0.5f;
    ui::Panel("IconVideo", &button.transform(), {{0.5f, 0.5f}, {-inward * iconCentre, 0.0f}, {kIcon, kIcon}}, palette::kWhite,
              IconSprite(Icon::Video))
        ->raycastTarget = false;
}

void AddButtons(PanelEndGame& panel, Transform* card, bool rightToLeft) {
    Ref<PanelEndGame> owner = &panel;
    auto call = [owner](void (PanelEndGame::*handler)()) {
        return [owner, handler] {
            if (owner) (owner.get()->*handler)();
        };
    };
    Place main{{0.5f, 0.0f}, {0.0f, 300.0f}, {620.0f, 180.0f}};
    Button* get = ui::LabelledButton("ButtonGet", card, main, palette::kAction, "", call(&PanelEndGame::onClickGetScore));
    panel.buttonGet = &get->gameObject();
    Button* bonus =
        ui::LabelledButton("ButtonGetx5", card, main, palette::kBonusDeep, "", call(&PanelEndGame::onClickGetScoreX5));
    AddVideoIcon(bonus->gameObject(), main.size.x, rightToLeft);
    bonus->gameObject().SetActive(false);
    panel.buttonGetx5 = &bonus->gameObject();
    Button* decline = ui::LabelledButton("ButtonNo", card, {{0.5f, 0.0f}, {0.0f, 105.0f}, {620.0f, 140.0f}},
                                         palette::kQuietDeep, "Common.No", call(&PanelEndGame::onClickBtnNo));
    decline->gameObject().SetActive(false);
    panel.buttonNo = &decline->gameObject();
    // The back key is the round's own here: it leaves the round.
    AddScreenKeys(panel.gameObject(), {get, bonus, decline}, get, rightToLeft);
    Text* hint = ui::KeyLabel("TextTutor", card, {{0.5f, 0.0f}, {0.0f, 200.0f}, {760.0f, 180.0f}}, "Tutor.Target2", false,
                              52, palette::kWhite);
    hint->gameObject().SetActive(false);
    panel.textTutor = &hint->gameObject();
}

}  // namespace

GameObject* BuildResultsPanel(Transform* layer) {
    Image* dim = ui::Panel("PanelEndGame", layer, {}, palette::kDim);
    dim->rectTransform()->FillParent();
    Image* card = ui::Panel("Card", &dim->transform(), {{0.5f, 0.5f}, {}, kCardSize}, palette::kDarkCard,
                            RoundedPanelSprite(70.0f));
    // Its buttons stay clear of the banner on a landscape screen too.
    card->gameObject().AddComponent<FitToCanvas>()->keepClearBelow = ui::kBannerHeight;
    auto* panel = dim->gameObject().AddComponent<PanelEndGame>();
    panel->textResult = ui::Label("TextResult", &card->transform(), {{0.5f, 1.0f}, {0.0f, -150.0f}, {800.0f, 170.0f}}, "",
                                  96, palette::kWhite);
    panel->textResult->fontStyle = FontStyle::Bold;
    ui::LabelSize(panel->textResult.get(), 96, kRowFontSize);
    bool rightToLeft = Localizator::ReadsRightToLeft();
    AddRows(*panel, &card->transform(), rightToLeft);
    AddScoreBox(*panel, &card->transform(), rightToLeft);
    AddButtons(*panel, &card->transform(), rightToLeft);
    card->gameObject().AddComponent<ResultsCardHeight>()->hint = panel->textTutor;
    dim->gameObject().AddComponent<ResultsCelebration>()->confettiColors = {
        palette::kPlayer, palette::kEnemyLabels[0], palette::kEnemyLabels[1], palette::kEnemyLabels[2], palette::kWhite};
    dim->gameObject().SetActive(false);
    return &dim->gameObject();
}
