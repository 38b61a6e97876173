#pragma once

#include <string>

#include "content/UiParts.h"
#include "platform/runtime/Template.h"

class RectTransform;
class Transform;

// A wrapped gift drawn from rounded shapes, filling a square widget.
RectTransform* GiftBoxPicture(const std::string& name, Transform* parent, const ui::Place& place);

// The coin gift and the skin gift, each with its own canvas over the game's screens. Right to
// left, the icons beside their labels change sides.
Template GiftTemplate(bool rightToLeft);
Template GiftSkinTemplate(bool rightToLeft);
