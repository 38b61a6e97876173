#pragma once

#include <string>

class Component;

// The cross-promotion icon and the background load of the promotion record.
class KorvaneAdsIcon {
public:
    // Starts loading the promotion record as a timed routine on host.
    static void LoadAd(const std::string& key, Component& host);
};
