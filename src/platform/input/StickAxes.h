#pragma once

#include "platform/runtime/Input.h"
#include "platform/runtime/Math.h"

// A stick's raw direction made game-ready: nothing inside the dead zone (a fraction of full
// travel), then rising from 0 at its edge to length 1 at full travel, the direction kept.
Vec2 ApplyDeadZone(Vec2 raw, float deadZone);

// Arrow keys and WASD: -1, 0 or 1 on each axis, up positive; opposite keys cancel.
Vec2 KeyAxes(const KeyState& keys);

// A game controller's stick in its raw range (-32768..32767, y down), up positive.
Vec2 ControllerStickAxes(int rawX, int rawY, float deadZone);

// The stick pushed over to one side past half its travel holds that side's Stick key, the menus'
// arrow; only the axis pushed further counts, so that a slanted push steps one way.
void HoldStickKeys(Vec2 stick, KeyState& keys);
