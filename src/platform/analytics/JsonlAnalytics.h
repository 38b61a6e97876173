#pragma once

#include "platform/analytics/AnalyticsService.h"
#include "platform/system/JsonLinesFile.h"

#include <filesystem>
#include <functional>

// Appends each event to a file as one JSON object a line, {"time": <game seconds>, "name": "..."},
// and writes it to the debug log. Past about 1 MiB the file is kept as "<name>.1" and started anew.
class JsonlAnalytics : public AnalyticsService {
public:
    // gameSeconds gives the game time since launch. A file that cannot be written is logged once;
    // the events then reach the log, and the file again as soon as it takes them.
    JsonlAnalytics(std::filesystem::path file, std::function<double()> gameSeconds);

    void LogEvent(std::string_view name) override;

private:
    JsonLinesFile file_;
    std::function<double()> gameSeconds_;
    bool warned_ = false;
};
