#include "platform/system/UrlOpener.h"

#include <emscripten.h>

#include <string>

// In a browser a page opens in a new tab, which keeps no hold on the game's page.
bool UrlOpener::Start(std::string_view url) {
    std::string text(url);
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, text.c_str());
    return true;
}
