#pragma once

#include <string>
#include <string_view>

// Turns what happens in the game into analytics events; every fact is in the event name.
class AnalHelper {
public:
    enum class AdsType : int { INTERSTITIAL_UNITY = 0, INTERSTITIAL_ADMOB = 1, REWARDED_UNITY = 2, REWARDED_ADMOB = 3 };

    static void SendAdsEvent(AdsType type, std::string_view currentScene, std::string_view nextScene);
    static void SendAdsEvent(AdsType type, std::string_view content);
    static void SendAdsEvent(AdsType type) { SendAdsEvent(type, std::string_view{}); }
    static void SendButtonEvent(std::string_view nameOfScreen, std::string_view nameOfButton);
    static void SendEvent(std::string_view nameOfEvent);

private:
    static void Send(const std::string& name);
};
