#pragma once

#include <string_view>

// The only addresses the game hands to the system: absolute http and https URLs.
class UrlPolicy {
public:
    // True for an http or https URL with a host, written only with the characters a URL may carry
    // unencoded. A refused URL gets one warning line with the reason.
    static bool Allows(std::string_view url);
};
