#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour when there is none) in the object's rect.
class Image : public Graphic {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where a filled image starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left, filling clockwise.
    int fillOrigin = 0;
    // Keeps the sprite's proportions, centred in the rect.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; not-a-number counts as empty.
    void SetFillAmount(float amount);
    // The part of the rect (in its own space) the picture covers.
    Rect ContentRect() const;

private:
    float fillAmount_ = 1.0f;
};
