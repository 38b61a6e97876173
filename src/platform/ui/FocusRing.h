#pragma once

#include "platform/runtime/Math.h"

class GameObject;
class PointerTarget;
class Transform;

// The keyboard's mark on a control: a deep blue band a little outside the control's face with a
// thin white rim beyond it, so that it stands out on the white cards and on the dimmed course
// alike. It is the control's child "Highlight", made hidden; the face keeps its size and the
// ring its corners, rounded like the face's.
GameObject* AddFocusRing(Transform& control, Vec2 faceSize, float cornerRadius);
// The control's "Highlight", made on first use round its own rect and its picture's corners.
GameObject* FocusRingOf(PointerTarget& control);
