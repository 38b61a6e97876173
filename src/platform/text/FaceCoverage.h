#pragma once

#include "platform/text/FontLibrary.h"

#include <optional>
#include <string>
#include <string_view>

// Why the faces cannot draw every character of a UTF-8 text, naming the face meant for the first
// one they miss ("NotoSansCJK-Regular.ttc missing"); nothing when they draw it all.
std::optional<std::string> FacesLack(FontLibrary& fonts, std::string_view text);
