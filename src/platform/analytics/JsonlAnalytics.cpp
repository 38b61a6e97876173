#include "platform/analytics/JsonlAnalytics.h"

#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

JsonlAnalytics::JsonlAnalytics(std::filesystem::path file, std::function<double()> gameSeconds)
    : file_(std::move(file)), gameSeconds_(std::move(gameSeconds)) {}

void JsonlAnalytics::LogEvent(std::string_view name) {
    double time = gameSeconds_();
    // Ordered, so the line reads time first; bytes that are not UTF-8 are replaced, never thrown on.
    nlohmann::ordered_json event = {{"time", time}, {"name", name}};
    if (!file_.Append(event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)) && !warned_) {
        warned_ = true;
        Log::Warning("analytics", "cannot write {} ({}); events go to the log until it takes them again",
                     file_.path().string(), file_.error());
    }
    Log::Debug("analytics", "event {} at {:.3f} s", name, time);
}
