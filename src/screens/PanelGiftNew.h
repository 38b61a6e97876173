#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class Button;
class Image;
class Text;

// The beginner reward's panel: the task, the progress with its bar, the 200 coins and the get
// button, which works only once the task is done.
class PanelGiftNew : public Component {
public:
    static constexpr int REWARD = 200;

    Ref<Text> textProgress;
    Ref<Text> textTitle;
    Ref<Image> progressCount;
    Ref<Button> buttonGetReward;
    Ref<Text> rewardText;

    void Start() override;
    void onClickClose();
    void onClickGetReward();
};
