#pragma once

#include <string>
#include <string_view>

// The languages the platform can report, in the platform's order.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// Maps a BCP-47 tag ("pt-BR", "zh-Hant-HK") or a POSIX locale ("en_US.UTF-8", "sr_RS@latin").
// Plain "zh" is Chinese; a script or region picks the simplified or traditional form.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The BCP 47 tag the text stack takes for a language: it tells the CJK faces apart and picks the
// line breaking; "en" where neither differs from English.
std::string TextLanguageTag(SystemLanguage language);
