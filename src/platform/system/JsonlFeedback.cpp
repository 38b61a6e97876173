#include "platform/system/JsonlFeedback.h"

#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>

namespace {

std::string UtcNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

bool JsonlFeedback::Keep(int stars, std::string_view text) {
    nlohmann::ordered_json line = {{"time", UtcNow()}, {"stars", stars}, {"text", text}};
    // Bytes that are not UTF-8 are replaced, never thrown on.
    std::string record = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (file_.Append(record)) return true;
    // The log is then the only place the player's words are kept.
    Log::Warning("feedback", "cannot write {} ({}); the comment was {}", file_.path().string(), file_.error(), record);
    return false;
}
