#pragma once

#include <optional>
#include <string>
#include <string_view>

// The fields of a promotion record as the service sends them: a JSON object with "caption",
// "image" and "url". A field that is missing or not a string, and any body that is JSON but no
// object, read as empty.
struct KorvaneAdRecord {
    // Plain text: one line, no markup, at most kMaxCaptionLength characters (graphemes).
    std::string caption;
    std::string image;
    std::string url;

    // More than the panel's two lines hold in any script, which fit it and end it in an ellipsis
    // themselves; the cut only bounds what is laid out, and a cut caption ends in one too.
    static constexpr std::size_t kMaxCaptionLength = 120;

    // Nothing when the body is not JSON; error then says why, in one short line.
    static std::optional<KorvaneAdRecord> Read(std::string_view body, std::string& error);
};
