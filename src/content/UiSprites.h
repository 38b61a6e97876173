#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/runtime/Math.h"

// A flat picture with rounded corners; the image's colour tints it. The results rows swap
// between two of these, so the colour can live in the picture too.
SpritePtr RoundedSprite(float cornerRadius, Color color = {1.0f, 1.0f, 1.0f, 1.0f});
