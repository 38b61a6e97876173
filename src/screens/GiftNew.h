#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

class GameObject;
class Text;

// The beginner reward's button on the start menu: the rounds finished after the tutorial out of
// six, a pulsing gift once they are done, and gone for good once the reward is collected.
class GiftNew : public Component {
public:
    static constexpr int GIFT_TARGET = 6;

    Template panelGiftNew;
    Ref<Text> textProgress;
    Ref<GameObject> iconGift;

    // "3/6": rounds finished after the tutorial, never beyond the target.
    static std::string ProgressText();
    static bool Ready();
    static bool Collected();

    void Show();
    void Hide();
    void onClick();
};
