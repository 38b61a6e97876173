#pragma once

#include <string_view>

// Hands a URL to the system's opener: xdg-open on the desktop, a new tab in a browser.
class UrlOpener {
public:
    // Desktop: starts xdg-open with url as its only argument, without a shell and without waiting
    // for it; a helper thread collects its exit so no zombie is left. False, logged, when it cannot
    // start.
    static bool Start(std::string_view url);
};
