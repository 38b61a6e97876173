#include "platform/analytics/JsonlAnalytics.h"

#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

JsonlAnalytics::JsonlAnalytics(std::filesystem::path file, std::function<double()> gameSeconds)
    : file_(std::move(file)), gameSeconds_(std::move(gameSeconds)), out_(file_, std::ios::app) {}

void JsonlAnalytics::LogEvent(std::string_view name) {
    double time = gameSeconds_();
    // Ordered, so the line reads time first; bytes that are not UTF-8 are replaced, never thrown on.
    nlohmann::ordered_json event = {{"time", time}, {"name", name}};
    Append(event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    Log::Debug("analytics", "event {} at {:.3f} s", name, time);
}

void JsonlAnalytics::Append(const std::string& line) {
    if (!writable_) return;
    out_ << line << '\n';
    out_.flush();
    if (!out_) {
        writable_ = false;
        Log::Warning("analytics", "cannot write {}; events go to the log only", file_.string());
    }
}
