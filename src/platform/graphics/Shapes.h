#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/runtime/Math.h"

// Pictures drawn by code for the UI. All but the gradient share one texture, so a screen built
// from them draws in a few batches. They are white (the coin excepted, which carries its own
// gold), so an Image's colour tints them. Made on first use and shared; never null.
enum class Icon { Gear, Coin, Star, SpeakerOn, SpeakerOff, MusicOn, MusicOff, Shirt, Play, Video };

// A white panel whose corners are rounded by `cornerRadius` reference units when drawn: the
// corners keep their size however the panel is stretched.
SpritePtr RoundedPanelSprite(float cornerRadius = 32.0f);
// A white disc; keep its rect square (or set preserveAspect) for a round one.
SpritePtr CircleSprite();
SpritePtr IconSprite(Icon icon);
// Top colour to bottom colour. Each call makes its own small texture: make one per look, once.
SpritePtr VerticalGradientSprite(Color top, Color bottom);
// The texture the shared pictures lie on.
TexturePtr ShapesTexture();
