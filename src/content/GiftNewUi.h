#pragma once

class GiftNew;
class Transform;

// The beginner reward's button on the start menu, hidden until the menu shows it, with the
// template of its panel. Right to left, the panel's bar fills from the right.
GiftNew* BuildGiftNewButton(Transform* layer, bool rightToLeft);
