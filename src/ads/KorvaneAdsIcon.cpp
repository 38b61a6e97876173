#include "ads/KorvaneAdsIcon.h"

void KorvaneAdsIcon::LoadAd(const std::string& key, Component& host) {}
