#pragma once

#include "platform/system/FeedbackService.h"
#include "platform/system/JsonLinesFile.h"

#include <cstdint>
#include <filesystem>
#include <limits>

// Appends each comment to a file as one JSON object a line:
// {"time": "<UTC, ISO 8601>", "stars": 2, "text": "..."}.
class JsonlFeedback : public FeedbackService {
public:
    // The player's words are never rotated away.
    explicit JsonlFeedback(std::filesystem::path file) : file_(std::move(file), std::numeric_limits<std::int64_t>::max()) {}

    bool Keep(int stars, std::string_view text) override;

private:
    JsonLinesFile file_;
};
