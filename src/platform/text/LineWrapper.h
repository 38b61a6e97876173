#pragma once

#include "platform/text/StyledText.h"

#include <unicode/brkiter.h>

#include <memory>
#include <string>
#include <vector>

// Units [begin, end) of StyledText::plain.
struct TextSpan {
    int32_t begin = 0;
    int32_t end = 0;
};

struct WrappedLines {
    std::vector<TextSpan> lines;
    // A word wider than the width had to be cut between characters.
    bool cutAWord = false;
};

// Breaks paragraphs into lines that fit a width, at the places ICU allows for the language:
// spaces in Latin and Korean, word boundaries in Thai, between phrases in Japanese (told by the
// scripts where ICU lacks the phrase data), never inside a katakana word, between characters in
// Chinese.
class LineWrapper {
public:
    explicit LineWrapper(const std::string& language);

    // The paragraphs of the text, without their '\n'.
    static std::vector<TextSpan> Paragraphs(const StyledText& text);
    // advances holds the width of each unit of text.plain. The lines come without trailing white
    // space; a word wider than maxWidth is cut between characters.
    WrappedLines Wrap(const StyledText& text, const std::vector<float>& advances, float maxWidth);
    // Where the user-perceived character before unit `at` starts.
    int32_t CharacterBefore(const StyledText& text, int32_t at);

private:
    struct Measure {
        const StyledText& text;
        std::vector<float> prefix;
        float maxWidth = 0.0f;

        int32_t TrimEnd(int32_t begin, int32_t end) const;
        bool Fits(int32_t begin, int32_t end) const;
    };

    void WrapParagraph(const Measure& measure, TextSpan paragraph, WrappedLines& wrapped);
    int32_t CutWord(const Measure& measure, int32_t begin, int32_t end, WrappedLines& wrapped);
    // Whether a break ICU allows at `at` stands: not inside a katakana word, nor a Korean word
    // (which ICU breaks between syllables), nor, without ICU's phrase rules, a Japanese phrase.
    bool KeepsBreak(const StyledText& text, int32_t at) const;
    static bool InsideKatakanaWord(const StyledText& text, int32_t at);
    static bool InsidePhrase(const StyledText& text, int32_t at);

    std::unique_ptr<icu::BreakIterator> lineBreaks_;
    std::unique_ptr<icu::BreakIterator> characterBreaks_;
    // Japanese without ICU's phrase rules (the browser's cut data): phrases kept by their scripts.
    bool phrasesByScript_ = false;
    // Korean: lines break between words, at the spaces.
    bool hangulWords_ = false;
};
