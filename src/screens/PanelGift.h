#pragma once

#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "screens/GiftDialog.h"

class GameObject;
class RectTransform;
class Text;

// The coin gift over the results: a shaking box that a watched video opens, paying 50 to 99 coins
// with a count-down while a coin flies to the purse.
class PanelGift final : public GiftDialog {
public:
    // Shaken without end while the question is shown.
    Ref<GameObject> gift;
    Ref<GameObject> stepQuestion;
    Ref<GameObject> stepReward;
    Ref<Text> textCoin;
    Ref<RectTransform> coinTransform;
    // Where the coin flies to.
    Ref<RectTransform> target;

    void Start() override;

    void OnClickYes();
    void OnClickNo();
    // The ad manager, when the video asked for has been watched to its end.
    void GetReward();
    // Counts the label from one to the other in 1 s, with the tick and the flying coin; then closes.
    void ScoreAnimation(int startScore, int targetScore);

private:
    void FlyCoin();

    int coinReward = 0;
    int shownCoins = 0;
    Tween count;
};
