#pragma once

#include <optional>
#include <string>
#include <string_view>

// The fields of a promotion record as the service sends them: a JSON object with "caption",
// "image" and "url". A field that is missing or not a string, and any body that is JSON but no
// object, read as empty.
struct KorvaneAdRecord {
    // Plain text: one line, no markup, at most kMaxCaptionLength code points.
    std::string caption;
    std::string image;
    std::string url;

    // What the panel's header shows in full; a longer caption ends in an ellipsis.
    static constexpr std::size_t kMaxCaptionLength = 40;

    // Nothing when the body is not JSON; error then says why, in one short line.
    static std::optional<KorvaneAdRecord> Read(std::string_view body, std::string& error);
};
