#include "ads/KorvaneAdRecord.h"

#include <nlohmann/json.hpp>

#include "platform/ui/Utf8.h"

namespace {

constexpr std::size_t kMaxErrorLength = 160;

std::string Field(const nlohmann::json& record, const char* key) {
    auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

// Cut at a character's boundary, never inside one. The label would read "<b>" and "<i>" as
// markup; a word joiner after each '<' keeps it text without showing.
std::string PlainCaption(std::string_view raw) {
    bool malformed = false;
    std::string printable = Utf8::Printable(raw, malformed);
    std::size_t kept = Utf8::GraphemePrefixBytes(printable, KorvaneAdRecord::kMaxCaptionLength);
    std::string caption;
    for (char c : std::string_view(printable).substr(0, kept)) {
        caption += c;
        if (c == '<') caption += "\u2060";
    }
    return kept < printable.size() ? caption + "\u2026" : caption;
}

// The parser's message quotes the text it stopped at, which may be long or binary.
std::string ShortMessage(std::string_view message) {
    std::string shown;
    for (char c : message.substr(0, kMaxErrorLength)) {
        auto byte = static_cast<unsigned char>(c);
        shown += byte >= 0x20 && byte < 0x7f ? c : '?';
    }
    return message.size() > kMaxErrorLength ? shown + "..." : shown;
}

}  // namespace

std::optional<KorvaneAdRecord> KorvaneAdRecord::Read(std::string_view body, std::string& error) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(body);
    } catch (const nlohmann::json::exception& failure) {
        error = ShortMessage(failure.what());
        return std::nullopt;
    }
    KorvaneAdRecord record;
    if (!parsed.is_object()) return record;
    record.caption = PlainCaption(Field(parsed, "caption"));
    record.image = Field(parsed, "image");
    record.url = Field(parsed, "url");
    return record;
}
