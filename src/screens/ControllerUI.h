#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/tween/Tween.h"

class GameObject;
class GiftNew;
class GradientBackground;
class InputField;
class Text;

// The screen controller of the Game scene: the start menu, the start and end of a round, the coin
// purse, the dialogs it opens and the Escape key.
class ControllerUI : public Component {
public:
    static inline Ref<ControllerUI> instance;

    // Shown and hidden by switching them on and off.
    Ref<GameObject> buttonStart;
    Ref<GameObject> panelEndGame;
    Ref<GameObject> panelSkins;
    Ref<GameObject> Joystick;
    // Shown and hidden by scaling them to 1 and 0; the parent of panelMoney holds the panels made here.
    Ref<GameObject> panelMoney;
    Ref<GameObject> buttonSettings;
    Ref<GameObject> buttonRate;
    Ref<GameObject> buttonEndGame;
    Ref<GameObject> panelUserName;
    Ref<GameObject> buttonSkins;
    Template dialRate;
    Template panelGift;
    Template panelGiftSkin;
    Template panelLoading;
    Template panelTutor;
    Ref<Text> scoreText;
    Ref<GradientBackground> background;
    // The beginner reward's button on the start menu; empty once collected.
    Ref<GiftNew> buttonGiftNew;

    ControllerUI();
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Adds delta coins (negative to spend): the purse is saved at once and counts up on screen over 1 s.
    void UpdateScoreInfo(int delta);
    // What the purse holds once its running count ends: the coins there are to spend.
    int Purse() const;
    void ShowStartUI();
    void HideStartUI();
    void OnClickStart();
    void ChangeUserName();
    void OnClickButtonShop();
    void ShowDialRate();
    void ShowDialGift();
    void ShowDialGiftSkin();
    void ShowGameUI();
    void HideGameUI();
    void EndGame();
    void OnClickEscape();
    void HideUiBeforeGift();
    void ShowUiAfterGift();
    // The backdrop takes its next colour, once per platform the player drops through.
    void ChangeBackgroundColor();

private:
    InputField* NameField() const;
    Transform* PanelLayer() const;
    void CheckEscape();

    Tween startPulse;
    Tween purseCount;
    // What the purse holds once the running count ends.
    int purseTotal = 0;
};
