#include "texts/PrivacyPolicyLookWindow.h"

#include "ads/ADS.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/SystemService.h"
#include "texts/PrivacyPolicyApplyWindow.h"

void PrivacyPolicyLookWindow::DeniedPolicy() {
    Prefs().DeleteKey(PrivacyPolicyApplyWindow::PrefsKeyAppear);
    if (AppBehaviourAfterDenied == AppBehaviour::Reload) {
        if (ADS::Instance) ADS::Instance->HideBanner();
        // The start scene again, so the consent window comes up as on a first launch.
        LoadScene(0);
        return;
    }
    if (SystemService* system = Service<SystemService>()) system->Quit();
}
