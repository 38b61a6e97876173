#pragma once

#include <functional>
#include <string>

#include "content/UiParts.h"

class Button;
class Image;
class Transform;

// A control whose face lies over its keyboard highlight: a ring a little larger than the face, in
// a child named "Highlight", shown while the keys or a game controller point at it. The control's
// own object only takes the taps; its picture is the child "Face".
struct RingedButton {
    Button* button = nullptr;
    Image* face = nullptr;
};

RingedButton MakeRingedButton(const std::string& name, Transform* parent, const ui::Place& place, Color face,
                              float cornerRadius);
// The same with a label, in "Face/Text", showing the text of key in capitals.
Button* RingedLabelButton(const std::string& name, Transform* parent, const ui::Place& place, Color face, Color ink,
                          const std::string& key, std::function<void()> onClick);
