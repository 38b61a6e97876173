#pragma once

#include "platform/analytics/AnalyticsService.h"

#include <string>
#include <vector>

// Keeps the event names in the order they were sent, for tests to read.
class RecordingAnalytics : public AnalyticsService {
public:
    void LogEvent(std::string_view name) override;

    const std::vector<std::string>& events() const;

private:
    std::vector<std::string> events_;
};
