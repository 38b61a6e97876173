#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/runtime/Math.h"

// A rounded panel that carries its own colour, for places that swap pictures rather than tints
// (the results rows, the switch pictures).
SpritePtr ColouredPanelSprite(Color color, float cornerRadius);
