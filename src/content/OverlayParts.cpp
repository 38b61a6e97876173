/*
 * Builds two pieces for layers with a canvas of their own: the canvas itself and a round close
 * button.
 */
#include "content/OverlayParts.h"

#include "content/Palette.h"
#include "content/RingedButton.h"
#include "platform/graphics/Shapes.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ui {

// Gives the layer, not the canvas: widgets go on the layer, and the canvas is its parent.
RectTransform* OwnCanvas(const std::string& name, Transform* parent, int sortingOrder) {
    auto* canvas = GameObject::Create(name, parent)->AddComponent<Canvas>();
    FitToScreen(*canvas);
    canvas->sortingOrder = sortingOrder;
    RectTransform* layer = RectTransform::Create("Layer", &canvas->transform());
    layer->FillParent();
    return layer;
}

Button* CloseButton(const std::string& name, Transform* parent, const Place& place, std::function<void()> onClick) {
    RingedButton close = MakeRingedButton(name, parent, place, palette::kRound, place.size.x * 0.5f);
    // All sizes follow the width, so the place should be square. A button 100 wide gets strokes of
    // 50 by 9 with fully rounded ends.
    Vec2 bar{place.size.x * 0.5f, place.size.x * 0.09f};
    for (float turn : {45.0f, -45.0f}) {
        Image* stroke = Panel("Cross", &close.button->transform(), {{0.5f, 0.5f}, {}, bar}, palette::kInk,
                              RoundedPanelSprite(bar.y * 0.5f));
        // The strokes lie on the button and must let taps through to it.
        stroke->raycastTarget = false;
        stroke->transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, turn));
    }
    close.button->onClick.AddListener(std::move(onClick));
    return close.button;
}

}  // namespace ui
