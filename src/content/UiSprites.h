#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/runtime/Math.h"

// A rounded panel that carries its own colour, for places that swap pictures rather than tints
// (the results rows).
SpritePtr ColouredPanelSprite(Color color, float cornerRadius);
// A sliding switch, twice as wide as high: a track of `track` colour with a white knob at its
// right end when on, at its left end when off, so that its state shows without its colour.
SpritePtr SwitchSprite(bool on, Color track);
