#pragma once

#include <string>

#include "platform/runtime/Ref.h"

class DialogRating;

// The bot's answer to the rating dialog, given once it has read it: by the seed, a low rating
// with a comment sent, or a high one.
class BotRating {
public:
    // True while the dialog is up.
    bool Handle();
    // The results have asked for the dialog, to come shortly.
    bool Due() const;

private:
    Ref<DialogRating> seen;
    double seenAt = 0.0;
    int stars = 0;
    std::string comment;
};
