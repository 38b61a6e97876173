#pragma once

#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"

// The player's store of the current runtime; the app and the test harness always provide one.
inline PreferenceStore& Prefs() { return *Service<PreferenceStore>(); }
