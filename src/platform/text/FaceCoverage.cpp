/*
 * Walks a UTF-8 text one character at a time and stops at the first one that the face chosen by
 * FontLibrary does not cover.
 */
#include "platform/text/FaceCoverage.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

std::optional<std::string> FacesLack(FontLibrary& fonts, std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        UChar32 c = 0;
        // Ill-formed bytes come back as U+FFFD and are checked like any other character.
        U8_NEXT_OR_FFFD(bytes, at, length, c);
        if (u_isUWhiteSpace(c)) continue;
        UErrorCode status = U_ZERO_ERROR;
        UScriptCode script = uscript_getScript(c, &status);
        char32_t cluster = static_cast<char32_t>(c);
        const FontFace* face = fonts.Face(fonts.FaceFor({&cluster, 1}, script, FontStyle::Regular));
        // FaceFor may settle for a face without the character, so coverage is asked again.
        if (face != nullptr && face->Covers(cluster)) continue;
        FaceId meant = fonts.ScriptFace(script);
        return fonts.FileName(meant) + (fonts.IsOpen(meant) ? " lacks its letters" : " missing");
    }
    return std::nullopt;
}
