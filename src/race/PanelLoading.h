#pragma once

#include <array>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class Ball;
class GameObject;
class Image;
class Text;

// The lobby before a normal round: one loading row per racer, each bar filling at its own pace,
// then a countdown to the race start. It removes itself when the race begins.
class PanelLoading : public Component {
public:
    static constexpr int kRows = 4;

    // The part that holds the rows.
    Ref<GameObject> panelLoading;
    // Placed with the text and scale of the first count.
    Ref<Text> textCounter;
    std::array<Ref<Image>, kRows> fillProgress;
    std::array<Ref<Image>, kRows> iconSkins;
    std::array<Ref<Text>, kRows> textProgress;
    std::array<Ref<Text>, kRows> namePlayer;

    void Awake() override;

private:
    void FillRow(int row, const Ball& racer);
    void ProgressAnimation(int index);
    void Complete();
    void StartCountdown();
    void Step();
    void Beep(bool last) const;
    void StartGame();

    int counter = 0;
    std::array<float, kRows> speedProgress{};
    std::array<float, kRows> progress{};
};
