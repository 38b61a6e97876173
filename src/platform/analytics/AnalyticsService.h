#pragma once

#include <string_view>

// Records game events by name; delivery is the service's business and never fails toward the caller.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(std::string_view name) = 0;
};
