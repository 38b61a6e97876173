#pragma once

#include "platform/text/FontLibrary.h"
#include "platform/text/StyledText.h"

#include <unicode/ubidi.h>

#include <vector>

// A piece of a line that one face shapes in one direction and script.
struct TextRun {
    int32_t begin = 0;
    int32_t end = 0;
    bool rightToLeft = false;
    UScriptCode script = USCRIPT_COMMON;
    FaceId face = kNoFace;
};

// Cuts a line first into bidi runs, then each of them by script, style and face.
class RunSplitter {
public:
    explicit RunSplitter(FontLibrary& fonts);
    ~RunSplitter();
    RunSplitter(const RunSplitter&) = delete;
    RunSplitter& operator=(const RunSplitter&) = delete;

    // Runs of the units [begin, end) of text.plain in visual order, left to right. The line lies
    // inside one paragraph unless it spans the whole text.
    std::vector<TextRun> Split(const StyledText& text, int32_t begin, int32_t end, bool& rightToLeft);

private:
    void SplitLogical(const StyledText& text, int32_t begin, int32_t end, bool rightToLeft,
                      std::vector<TextRun>& runs);
    void SplitByFace(const StyledText& text, int32_t begin, int32_t end, UScriptCode script, bool rightToLeft,
                     std::vector<TextRun>& runs);

    FontLibrary& fonts_;
    UBiDi* paragraph_ = nullptr;
    UBiDi* line_ = nullptr;
};
