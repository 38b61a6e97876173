// The promotion record reader on any reply body: it must return, never throw, and keep its
// caption plain and short.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ads/KorvaneAdRecord.h"
#include "platform/ui/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::optional<KorvaneAdRecord> record =
        KorvaneAdRecord::Read(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (record) {
        // The caption's own code points and an ellipsis; each '<' also brings an unseen joiner.
        std::string shown = record->caption;
        for (std::size_t at = shown.find("\u2060"); at != std::string::npos; at = shown.find("\u2060")) shown.erase(at, 3);
        if (Utf8::CodePointCount(shown) > KorvaneAdRecord::kMaxCaptionLength + 1) std::abort();
        if (shown.find('\n') != std::string::npos || record->caption.find("<b>") != std::string::npos) std::abort();
    } else if (error.empty() || error.size() > 200) {
        std::abort();
    }
    return 0;
}
