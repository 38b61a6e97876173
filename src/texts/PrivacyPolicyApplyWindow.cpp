#include "texts/PrivacyPolicyApplyWindow.h"

#include "ads/ADS.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "screens/ControllerUI.h"

namespace {

void ShowStartMenu() {
    if (ControllerUI::instance) ControllerUI::instance->ShowStartUI();
}

}  // namespace

bool PrivacyPolicyApplyWindow::Answered() {
    return Prefs().GetInt(PrefsKeyAppear, 0) == 1 || Prefs().GetInt(PrefsKeyCancel, 0) == 1;
}

void PrivacyPolicyApplyWindow::Awake() {
    if (LoadNextSceneOn && Answered()) LoadScene(NextScene);
}

// A player who cancelled is never asked again, and the main screen shows its menu only after an
// acceptance: so the menu comes up here, or that player would never get past this scene.
void PrivacyPolicyApplyWindow::OnEnable() {
    if (!Answered()) return;
    if (Prefs().GetInt(PrefsKeyAppear, 0) != 1) ShowStartMenu();
    gameObject().SetActive(false);
}

void PrivacyPolicyApplyWindow::ApplyPolicy() {
    Prefs().SetInt(PrefsKeyAppear, 1);
    if (ADS::Instance) ADS::Instance->ShowBanner();
    ShowStartMenu();
    Close();
}

// Cancelling lets the player in without the banner: the menu comes up, nothing is shown for ads.
void PrivacyPolicyApplyWindow::CancelPolicy() {
    Prefs().SetInt(PrefsKeyCancel, 1);
    ShowStartMenu();
    Close();
}

bool PrivacyPolicyApplyWindow::GetNonPersonilized() {
    bool cancelled = Prefs().GetInt(PrefsKeyCancel, 0) == 1;
    Log::Debug("texts", "GetNonPersonilized {}", cancelled ? "True" : "False");
    return cancelled;
}

void PrivacyPolicyApplyWindow::Close() {
    gameObject().SetActive(false);
    if (LoadNextSceneOn && !NextScene.empty()) LoadScene(NextScene);
}
