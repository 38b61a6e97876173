#pragma once

// Told how the promotion load and its panel went.
class IKorvaneAdsListenerIcon {
public:
    virtual ~IKorvaneAdsListenerIcon() = default;
    // The record and the picture have loaded.
    virtual void onLoad() = 0;
    // Loading the record or the picture failed.
    virtual void onFail() = 0;
    // The promotion panel was closed, or its download button pressed.
    virtual void onClose() = 0;
};
