#include "ads/CrashlyticsInit.h"

#include "platform/analytics/CrashReporter.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

void CrashlyticsInit::Awake() {
    if (instance) return;
    instance = this;
    DontDestroyOnLoad(&gameObject());
}

void CrashlyticsInit::Start() {
    if (instance.get() != this) return;
    CrashReporter* reporter = Service<CrashReporter>();
    if (reporter == nullptr) return;
    // The check completes on a worker thread: it touches nothing but the reporter and the log.
    reporter->CheckAndFixDependenciesAsync([reporter](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            reporter->BringUp();
            return;
        }
        Log::Error("crash", "Could not resolve all crash reporter dependencies: {}", DependencyStatusName(status));
    });
}
