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
    // A digit of the amount at its smallest size (4/5 of 64, 29 px), with room round the number.
    static constexpr float kDigitWidth = 34.0f;
    // How far the box reaches into the screen from its corner, with the ten digits of the
    // largest purse.
    static constexpr float kReachAcross = 40.0f + 130.0f + 10.0f * kDigitWidth;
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
