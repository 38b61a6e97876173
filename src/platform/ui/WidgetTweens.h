#pragma once

#include "platform/runtime/Math.h"
#include "platform/tween/Tween.h"

class RectTransform;

// Tweens of where a widget stands. A widget is laid out from its anchored position, so a tween of
// its transform's local position would not move it. Each tween targets the widget's object.
namespace WidgetTweens {

// To `end`, from wherever it stands when the tween starts.
Tween AnchoredMove(RectTransform& rect, Vec2 end, float duration);
// Side to side about where it stands now, fading, `swing` units at first, and back there exactly
// at the end: a "no". Kill an earlier wag (completing it) before starting another.
Tween Wag(RectTransform& rect, float swing, float duration);

}  // namespace WidgetTweens
