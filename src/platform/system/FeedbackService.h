#pragma once

#include <string_view>

// Where the player's rating comments are kept on the device; nothing is sent anywhere.
class FeedbackService {
public:
    virtual ~FeedbackService() = default;

    // False when it could not be kept; the one log line then holds it.
    virtual bool Keep(int stars, std::string_view text) = 0;
};
