#pragma once

#include <functional>
#include <string>

#include "content/UiParts.h"

class Button;
class GameObject;
class Image;
class Text;
class Transform;

// Builders for the consent windows: their labels show consent texts, in reference units.
namespace consent_ui {

// A white card over a soft shadow, shrunk when the screen is too small to hold it.
Image* Card(const std::string& name, Transform* parent, ui::Place place);
// The soft shadow of a card that fills `frame`, under whatever is made after it.
void SoftShadow(Transform* frame);
// A label showing the consent text of key, wrapped and shrunk to fit its rect.
Text* Label(const std::string& name, Transform* parent, const ui::Place& place, const std::string& key, int fontSize,
            Color color, TextAnchor alignment = TextAnchor::MiddleCenter);
// The size of a text button's label.
constexpr int kTextButtonFontSize = 50;
// A rounded button whose label, in a child named "Text", shows the consent text of key.
Button* TextButton(const std::string& name, Transform* parent, const ui::Place& place, Color face, Color ink,
                   const std::string& key, std::function<void()> onClick);
// The round close button in a card's upper corner (the upper left when the texts read right to
// left), with the keyboard's highlight round it.
Button* CloseButton(const std::string& name, Transform* card, bool rightToLeft, std::function<void()> onClick);
// The personalised-ads switch with its label; the whole row takes the tap.
GameObject* PersonalAdsRow(Transform* parent, const ui::Place& place, bool rightToLeft);
// Opens the privacy policy page of the settings through the system.
void OpenPolicyPage();

}  // namespace consent_ui
