#include "platform/system/DesktopSystem.h"

#include "platform/system/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kNotoFolder = "/usr/share/fonts/truetype/noto";
const std::filesystem::path kCjkFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// A font folder with the given faces, linked from the system's; the system folders are not searched.
struct FaceFolder {
    explicit FaceFolder(const std::vector<std::string>& faces) {
        for (const std::string& face : faces) {
            std::filesystem::path source = face == kCjkFile.filename() ? kCjkFile : kNotoFolder / face;
            std::filesystem::create_symlink(source, folder / face);
        }
    }
    SystemLanguage Shown(const std::string& code) const {
        DesktopSystem system(code, "id");
        system.KeepReadable(folder.path().string(), {});
        return system.Language();
    }
    TempDir folder;
};

const std::vector<std::string> kWithoutCjk = {"NotoSans-Regular.ttf", "NotoSansArabic-Regular.ttf",
                                              "NotoSansThai-Regular.ttf", "NotoSansHebrew-Regular.ttf"};
const std::vector<std::string> kLatinOnly = {"NotoSans-Regular.ttf"};
const std::vector<std::string> kWithCjk = {"NotoSans-Regular.ttf", "NotoSansCJK-Regular.ttc"};

// A system without fonts-noto-cjk (only recommended): a language no face draws is shown in
// English, with one line naming it and the face it lacks; the others keep their own.
TEST(ReadableLanguage, LanguageNoFaceDrawsIsShownInEnglish) {
    struct Case {
        const std::vector<std::string>* faces;
        const char* code;
        SystemLanguage shown;
        const char* missing;
    };
    const Case cases[] = {
        {&kWithoutCjk, "zh", SystemLanguage::English, "NotoSansCJK-Regular.ttc missing"},
        {&kWithoutCjk, "zh_CN.UTF-8", SystemLanguage::English, "NotoSansCJK-Regular.ttc missing"},
        {&kWithoutCjk, "zh-TW", SystemLanguage::English, "NotoSansCJK-Regular.ttc missing"},
        {&kWithoutCjk, "ja", SystemLanguage::English, "NotoSansCJK-Regular.ttc missing"},
        {&kWithoutCjk, "ko", SystemLanguage::English, "NotoSansCJK-Regular.ttc missing"},
        {&kWithoutCjk, "th", SystemLanguage::Thai, nullptr},
        {&kWithoutCjk, "ar", SystemLanguage::Arabic, nullptr},
        {&kWithoutCjk, "he", SystemLanguage::Hebrew, nullptr},
        {&kWithoutCjk, "ru", SystemLanguage::Russian, nullptr},
        {&kLatinOnly, "th", SystemLanguage::English, "NotoSansThai-Regular.ttf missing"},
        {&kLatinOnly, "ar", SystemLanguage::English, "NotoSansArabic-Regular.ttf missing"},
        {&kLatinOnly, "ru", SystemLanguage::Russian, nullptr},
        {&kLatinOnly, "el", SystemLanguage::Greek, nullptr},
        {&kWithCjk, "zh", SystemLanguage::Chinese, nullptr},
        {&kWithCjk, "zh-Hant", SystemLanguage::ChineseTraditional, nullptr},
        {&kWithCjk, "ja", SystemLanguage::Japanese, nullptr},
        {&kWithCjk, "ko", SystemLanguage::Korean, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FaceFolder fonts(*c.faces);
        LogCapture log;
        EXPECT_EQ(fonts.Shown(c.code), c.shown);
        if (c.missing != nullptr) {
            EXPECT_EQ(log.Count({"warning [system]", "no face draws", c.missing, "showing English"}), 1u);
            EXPECT_EQ(log.Count({"[system]"}), 1u);
        } else {
            EXPECT_EQ(log.Count({"[system]"}), 0u);
        }
    }
}

// A language in Latin letters is drawn by the faces that draw English: nothing to fall back to.
TEST(ReadableLanguage, LatinLanguageOpensNoFace) {
    FaceFolder empty({});
    LogCapture log;
    EXPECT_EQ(empty.Shown("de"), SystemLanguage::German);
    EXPECT_EQ(empty.Shown("vi"), SystemLanguage::Vietnamese);
    EXPECT_TRUE(log.lines().empty());
}

// A damaged CJK file, or a Thai file that holds no Thai letters (a face cut to other texts), draws
// the language no better than a missing one.
TEST(ReadableLanguage, DamagedOrWrongFaceCountsAsLacking) {
    struct Case {
        const char* fileName;
        const char* contentsFrom;
        const char* code;
        const char* lack;
    };
    for (const Case& c : {Case{"NotoSansCJK-Regular.ttc", nullptr, "ja", "NotoSansCJK-Regular.ttc missing"},
                          Case{"NotoSansThai-Regular.ttf", "NotoSans-Regular.ttf", "th",
                               "NotoSansThai-Regular.ttf lacks its letters"}}) {
        SCOPED_TRACE(c.code);
        FaceFolder fonts(kLatinOnly);
        if (c.contentsFrom != nullptr) {
            std::filesystem::copy_file(kNotoFolder / c.contentsFrom, fonts.folder / c.fileName);
        } else {
            std::ofstream(fonts.folder / c.fileName) << "not a font";
        }
        LogCapture log;
        EXPECT_EQ(fonts.Shown(c.code), SystemLanguage::English);
        EXPECT_EQ(log.Count({"warning [system]", c.lack, "showing English"}), 1u);
    }
}

}  // namespace
