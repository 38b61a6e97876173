/*
 * Turns text into a single line for the log by decoding it one UTF-8 sequence at a time and
 * copying or escaping each. SequenceLength validates and decodes, Escaped picks out the unwanted
 * characters, and LogText joins the results.
 */
#include "platform/runtime/LogText.h"

#include <fmt/format.h>

#include <cstdint>

namespace {

// Bytes of the well-formed UTF-8 sequence at the start of text, 0 when it is not one.
std::size_t SequenceLength(std::string_view text, char32_t& codePoint) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Leads C0 and C1 could only start overlong two-byte forms, so the overlong check below needs
    // just lengths 3 and 4.
    if (lead >= 0xF5 || (lead >= 0x80 && lead < 0xC2) || text.size() < length) return 0;
    // The mask keeps the lead's payload bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    if (overlong || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) return 0;
    return length;
}

bool Escaped(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

}  // namespace

std::string LogText(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    while (!text.empty()) {
        char32_t c = 0;
        std::size_t length = SequenceLength(text, c);
        if (length == 0) {
            line += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[0]));
            // Only one byte is skipped, so decoding picks up again at the next: E2 82 41 becomes
            // \xE2\x82A.
            length = 1;
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\t') {
            line += "\\t";
        } else if (c == '\r') {
            line += "\\r";
        } else if (Escaped(c)) {
            line += c < 0x80 ? fmt::format("\\x{:02X}", static_cast<std::uint32_t>(c))
                             : fmt::format("\\u{:04X}", static_cast<std::uint32_t>(c));
        } else {
            line.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return line;
}
