#pragma once

#include "platform/system/FeedbackService.h"

#include <filesystem>

// Appends each comment to a file as one JSON object a line:
// {"time": "<UTC, ISO 8601>", "stars": 2, "text": "..."}.
class JsonlFeedback : public FeedbackService {
public:
    explicit JsonlFeedback(std::filesystem::path file) : file_(std::move(file)) {}

    bool Keep(int stars, std::string_view text) override;

private:
    std::filesystem::path file_;
};
