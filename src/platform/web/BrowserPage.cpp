#include "platform/web/BrowserPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

QueryString BrowserPage::Query() {
    auto* search = reinterpret_cast<char*>(EM_ASM_INT({ return stringToNewUTF8(window.location.search); }));
    std::unique_ptr<char, decltype(&std::free)> owned(search, &std::free);
    return QueryString::Parse(search != nullptr ? search : "");
}

PixelSize BrowserPage::ViewSize() {
    return {EM_ASM_INT({ return window.innerWidth; }), EM_ASM_INT({ return window.innerHeight; })};
}

std::filesystem::path BrowserPage::SaveDir() {
    return "/save";
}

void BrowserPage::SaveSoon() {
    EM_ASM({ Module.saveSoon(); });
}

void BrowserPage::ShowKeyboard(bool shown) {
    EM_ASM({ Module.showKeyboard($0); }, shown);
}
