#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <filesystem>
#include <memory>
#include <string>

// One opened font: FreeType draws its glyphs, HarfBuzz shapes with it in font units.
class FontFace {
public:
    // Opens the face of `path` whose family is `family` (a collection file holds several), or the
    // first face when `family` is empty. Logs the reason and returns nullptr when it cannot.
    static std::unique_ptr<FontFace> Open(FT_Library library, const std::filesystem::path& path,
                                          const std::string& family);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Covers(char32_t codePoint) const;
    hb_font_t* HbFont() const { return hbFont_; }
    FT_Face FtFace() const { return ftFace_; }
    float UnitsPerEm() const { return static_cast<float>(ftFace_->units_per_EM); }

private:
    FontFace(FT_Face ftFace, hb_font_t* hbFont) : ftFace_(ftFace), hbFont_(hbFont) {}

    FT_Face ftFace_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
};
