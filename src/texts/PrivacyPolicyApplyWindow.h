#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class Button;

// The consent window: shown only while the player has neither accepted nor cancelled it.
class PrivacyPolicyApplyWindow : public Component {
public:
    static constexpr const char* PrefsKeyAppear = "PrivacyPolicyApplyWindow.Appear";

    Ref<Button> ApplyButton;
    // The window sits in a scene of its own and hands over to NextScene once answered.
    bool LoadNextSceneOn = false;
    std::string NextScene;

    void Awake() override;
    void OnEnable() override;

    void ApplyPolicy();
    void CancelPolicy();
    static bool GetNonPersonilized();
    // Accepted or cancelled: until then the window comes up with every Game scene.
    static bool Answered();

private:
    static constexpr const char* PrefsKeyCancel = "PrivacyPolicyApplyWindow.Cancel";

    void Close();
};
