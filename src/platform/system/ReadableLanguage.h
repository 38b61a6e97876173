#pragma once

#include "platform/system/SystemLanguage.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A few characters of the texts a language shows (its buttons, its consent), in the script the
// faces must draw for it; empty for a language written in Latin letters, which the faces that
// draw English draw too.
std::string_view ScriptSample(SystemLanguage language);

// The language to show: `language` when the faces of fontFolder and then systemFolders draw its
// sample, else English with one warning naming the language and the face it lacks. Only for faces
// that are all local files: a page's faces still arriving would look missing.
SystemLanguage ReadableLanguage(SystemLanguage language, const std::string& fontFolder,
                                const std::vector<std::filesystem::path>& systemFolders);
