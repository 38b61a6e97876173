#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/runtime/GameObject.h"

void ScrollRect::Drag(Vec2 screenDelta) {
    RectTransform* view = Viewport();
    if (view == nullptr || !content) return;
    std::optional<Affine2> fromScreen = view->LocalToScreen().Inverse();
    if (!fromScreen) return;
    content->anchoredPosition.y += fromScreen->ApplyVector(screenDelta).y;
    Clamp();
}

void ScrollRect::Scroll(float steps) {
    if (!content) return;
    content->anchoredPosition.y -= steps * scrollSensitivity;
    Clamp();
}

RectTransform* ScrollRect::Viewport() const {
    return viewport ? viewport.get() : gameObject().GetComponent<RectTransform>();
}

void ScrollRect::Clamp() {
    RectTransform* view = Viewport();
    if (view == nullptr || !content) return;
    std::optional<Affine2> fromScreen = view->LocalToScreen().Inverse();
    if (!fromScreen) return;
    Affine2 contentToView = *fromScreen * content->LocalToScreen();
    Rect area = content->rect();
    float low = contentToView.Apply(area.min()).y;
    float high = contentToView.Apply(area.max()).y;
    float bottom = std::min(low, high);
    float top = std::max(low, high);
    Rect window = view->rect();
    float shift = 0.0f;
    if (top - bottom <= window.height || top < window.yMax()) {
        shift = window.yMax() - top;
    } else if (bottom > window.yMin()) {
        shift = window.yMin() - bottom;
    }
    if (std::fabs(shift) > 1e-3f) content->anchoredPosition.y += shift;
}
