#pragma once

#include <array>
#include <string_view>

#include "platform/graphics/Sprite.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Sequence.h"

class Ball;
class GameObject;
class Image;
class Text;

// The results of a round: the final standings, the headline, the place reward (plain, or five-fold
// for a video every second round) and the way to the next round.
class PanelEndGame : public Component {
public:
    static constexpr int kRows = 4;

    SpritePtr bgGold;
    // Indexed by place, from 0.
    std::array<Ref<Image>, kRows> bgPos;
    std::array<Ref<Text>, kRows> txtName;
    // The reward counter; its parent is hidden after the tutorial round.
    Ref<Text> textScore;
    Ref<Text> textResult;
    // Each button's label is the text of its child named "Text".
    Ref<GameObject> buttonGet;
    Ref<GameObject> buttonGetx5;
    Ref<GameObject> buttonNo;
    Ref<GameObject> textTutor;
    // The coin box of the results, put away when a payout has counted down.
    Ref<GameObject> panelMoney;

    void Start() override;
    void OnDisable() override;

    void ScoreAnimation(int startScore, int targetScore);
    void onClickGetScore();
    void onClickGetScoreX5();
    void getScoreX5();
    void onClickBtnNo();
    void onClickRepeat();
    // The place reward has been paid: the get button now starts the next round.
    bool rewardPaid() const { return isGetReward; }

private:
    void ShowTutorialLayout();
    void ShowStandings(int c);
    void ShowRow(int place, const Ball& racer);
    void OfferBonus();
    void ScheduleDialogs(int c, bool won) const;
    void Pay(int coins);
    void FlipGetButton();
    int Reward() const;

    int playerPlace = 0;
    bool isGetReward = false;
    Sequence delayBtnNo;
    Tween scoreCount;
};
