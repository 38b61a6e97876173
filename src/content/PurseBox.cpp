#include "content/PurseBox.h"

#include <algorithm>

#include "content/Palette.h"
#include "content/UiParts.h"
#include "platform/graphics/Shapes.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/PurseLabel.h"

namespace {

constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kSize{330.0f, 130.0f};
constexpr float kAmountWidth = 200.0f;

// The box widens toward the screen's middle once the amount has more digits than its label holds
// at its smallest size, so that even the largest purse reads on one line.
class PurseWidth : public Component {
public:
    Ref<RectTransform> box;
    Ref<RectTransform> label;
    Ref<Text> amount;

    void LateUpdate() override {
        if (!box || !label || !amount || amount->text.size() == shownLength_) return;
        shownLength_ = amount->text.size();
        float width = std::max(kAmountWidth, static_cast<float>(shownLength_) * PurseBox::kDigitWidth);
        label->sizeDelta.x = width;
        box->sizeDelta.x = kSize.x - kAmountWidth + width;
    }

private:
    size_t shownLength_ = 0;
};

}  // namespace

PurseBox MakePurseBox(const std::string& name, Transform* parent) {
    PurseBox purse;
    purse.box = ui::Panel(name, parent, {kTopRight, {-40.0f, -50.0f}, kSize, kTopRight}, palette::kRound,
                          RoundedPanelSprite(kSize.y * 0.5f));
    Transform* inside = &purse.box->transform();
    purse.coin = ui::Panel("Coin", inside, {{0.0f, 0.5f}, {70.0f, 0.0f}, {90.0f, 90.0f}}, palette::kWhite,
                           IconSprite(Icon::Coin));
    purse.coin->raycastTarget = false;
    purse.amount =
        ui::Label("ScoreText", inside, {{0.5f, 0.5f}, {50.0f, 0.0f}, {kAmountWidth, 110.0f}}, "0", 64, palette::kInk);
    auto* width = purse.box->gameObject().AddComponent<PurseWidth>();
    width->box = purse.box->rectTransform();
    width->label = purse.amount->rectTransform();
    width->amount = purse.amount;
    return purse;
}

PurseBox MakeMirroredPurse(Transform* parent) {
    PurseBox purse = MakePurseBox("Purse", parent);
    purse.amount->gameObject().AddComponent<PurseLabel>();
    return purse;
}
