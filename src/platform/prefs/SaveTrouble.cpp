#include "platform/prefs/SaveTrouble.h"

void SaveTrouble::Report() {
    reported_ = true;
}

bool SaveTrouble::TakeNotice() {
    if (!reported_ || noticed_) return false;
    noticed_ = true;
    return true;
}
