#pragma once

#include <string>

class CoinFlight;
class Image;
class RectTransform;
class Text;
class Transform;

// The coin purse: a rounded box with a coin and the amount, in the upper right corner of the
// screen, in reference units.
struct PurseBox {
    // How far the box reaches into the screen from its corner.
    static constexpr float kReachAcross = 370.0f;
    static constexpr float kReachDown = 180.0f;

    Image* box = nullptr;
    Image* coin = nullptr;
    Text* amount = nullptr;
    // "+N" under the box while coins fly in; hidden until then.
    Text* gain = nullptr;
};

PurseBox MakePurseBox(const std::string& name, Transform* parent);
// The same box counting as the purse counts: for the screens that cover the start menu's own.
PurseBox MakeMirroredPurse(Transform* parent);
// Coins fly into the purse under `layer`, from `source` while it is shown.
CoinFlight* AddCoinFlight(const PurseBox& purse, RectTransform* layer, RectTransform* source);
