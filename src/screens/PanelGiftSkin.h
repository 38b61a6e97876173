#pragma once

#include "platform/runtime/Ref.h"
#include "platform/tween/Sequence.h"
#include "screens/GiftDialog.h"

class GameObject;
class UiModel;

// The skin gift over the results: a locked skin on a turning ball, unlocked for good by a watched
// video. Skin 0 and the last three skins are never offered.
class PanelGiftSkin final : public GiftDialog {
public:
    Ref<UiModel> ball;
    // Shown after 3 s.
    Ref<GameObject> buttonNo;

    // Whether a locked skin is there to offer; without one the dialog does not open.
    static bool HasSkinToOffer();

    void Start() override;
    void OnClickYes();
    void OnClickNo();
    // The ad manager, when the video asked for has been watched to its end.
    void GetReward();

    int offeredSkin() const { return indexSkin; }

private:
    Sequence delayBtnNo;
    int indexSkin = 0;
};
