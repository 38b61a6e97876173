#pragma once

#include <functional>
#include <string>

#include "content/UiParts.h"

class Button;
class RectTransform;
class Transform;

// Builders shared by the layers that stand over (or behind) the game's own canvas.
namespace ui {

// The banner's height, 50 dp: the 1080 units of the portrait canvas stand for a phone 360 dp wide.
// The start menu and the results keep clear of it.
constexpr float kBannerHeight = 150.0f;

// Above the game's canvas: the message bar, the banner, the full-screen ads.
constexpr int kMessageBarOrder = 500;
constexpr int kBannerOrder = 900;
constexpr int kFullScreenAdOrder = 1000;

// A canvas of its own, scaled like the game's; gives its full-screen layer.
RectTransform* OwnCanvas(const std::string& name, Transform* parent, int sortingOrder);
// A round white button with a cross.
Button* CloseButton(const std::string& name, Transform* parent, const Place& place, std::function<void()> onClick);

}  // namespace ui
