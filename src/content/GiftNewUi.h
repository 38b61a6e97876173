#pragma once

class GiftNew;
class Transform;

// The beginner reward's button on the start menu, `bottom` units above the foot of the layer and
// hidden until the menu shows it, with the template of its panel. Right to left, the panel's bar
// fills from the right.
GiftNew* BuildGiftNewButton(Transform* layer, float bottom, bool rightToLeft);
