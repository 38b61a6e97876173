#pragma once

#include "platform/analytics/AnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <functional>

// Appends each event to a file as one JSON object a line, {"time": <game seconds>, "name": "..."},
// and writes it to the debug log.
class JsonlAnalytics : public AnalyticsService {
public:
    // gameSeconds gives the game time since launch. A file that cannot be written is logged once;
    // the events then reach the log only.
    JsonlAnalytics(std::filesystem::path file, std::function<double()> gameSeconds);

    void LogEvent(std::string_view name) override;

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    std::function<double()> gameSeconds_;
    std::ofstream out_;
    bool writable_ = true;
};
