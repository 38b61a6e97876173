#pragma once

#include "platform/text/FontFace.h"
#include "platform/text/FontStyle.h"

#include <unicode/uscript.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using FaceId = int;
constexpr FaceId kNoFace = -1;

// Vertical measures of the primary face at one size, in pixels; descent is positive downwards.
struct LineMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
};

// The Noto faces the game draws with, as one fallback chain across scripts. Faces open on first
// need, so a CJK face costs nothing until a CJK character is drawn.
class FontLibrary {
public:
    // Looks in fontFolder when given, then in systemFolders, for each face: a face the font folder
    // lacks, or that does not open there, comes from the system. The language (BCP 47, "ja",
    // "zh-Hant") picks the CJK face and guides shaping.
    explicit FontLibrary(std::string fontFolder = {}, std::string language = "en",
                         std::vector<std::filesystem::path> systemFolders = SystemFolders());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face that draws a cluster (a character and the marks on it) inside a run of `script`:
    // the first in the chain that has all of it, else the first that has the character, else the
    // run's own face, which draws it as empty. kNoFace when no face exists at all.
    // The Debian Noto folders.
    static std::vector<std::filesystem::path> SystemFolders();
    // Whether some face of the chain opens, so that text can be drawn at all; when none does, one
    // error line says so.
    bool OpensAnyFace();

    FaceId FaceFor(std::u32string_view cluster, UScriptCode script, FontStyle style);
    // nullptr for kNoFace or a face that never opened.
    FontFace* Face(FaceId id) const;
    std::string FileName(FaceId id) const;
    // The regular face meant for a script, whether or not it opens.
    FaceId ScriptFace(UScriptCode script) const;
    bool IsOpen(FaceId id) const;
    int FaceCount() const { return static_cast<int>(files_.size()); }

    // Complete faces that may arrive later in `folder` (a page fetches them when first needed): a
    // character that no face covers asks `fetch` once for the complete file of its script's face.
    void ExpectLateFaces(std::filesystem::path folder, std::function<void(const std::string& fileName)> fetch);
    // Takes in the complete faces that have arrived, ahead of the ones they complete; true when
    // the chain changed, so text shaped before must be shaped again.
    bool TakeLateFaces();

    LineMetrics Metrics(float sizePx);
    // The face whose measures space the lines: the first family that opens.
    FaceId PrimaryFace();
    // The measures of one face; the primary face's for a face that is not open.
    LineMetrics Metrics(float sizePx, FaceId id);
    const std::string& Language() const { return language_; }

private:
    enum class Family { Latin, Arabic, Hebrew, Thai, Devanagari, Cjk, Count };
    struct FaceFile {
        std::string fileName;
        std::string collectionFamily;
        std::unique_ptr<FontFace> face;
        bool tried = false;
        // Set for a late face; the others are looked for in the folders.
        std::filesystem::path path;
    };

    void AddFamily(Family family, const char* regular, const char* bold, const char* italic,
                   const char* boldItalic, const std::string& collectionFamily);
    static Family FamilyOf(UScriptCode script);
    FaceId Resolve(Family family, FontStyle style);
    bool TryOpen(FaceId id);
    std::vector<std::filesystem::path> Locate(const std::string& fileName) const;
    std::string SearchedFolders() const;
    void RequestLateFace(Family family, FontStyle style);

    std::string fontFolder_;
    std::vector<std::filesystem::path> folders_;
    bool toldFallback_ = false;
    std::string language_;
    FT_Library freeType_ = nullptr;
    std::vector<FaceFile> files_;
    // For each family and style, the file to use, kNoFace when the family has no such variant.
    FaceId variants_[static_cast<int>(Family::Count)][4] = {};
    std::filesystem::path lateFolder_;
    std::function<void(const std::string&)> fetchLate_;
    std::vector<std::string> lateRequested_;
    std::vector<std::string> latePending_;
};
