#pragma once

#include <string_view>

// Hands a URL to the desktop's opener.
class UrlOpener {
public:
    // Starts xdg-open with url as its only argument, without a shell and without waiting for it;
    // a helper thread collects its exit so no zombie is left. False, logged, when it cannot start.
    static bool Start(std::string_view url);
};
