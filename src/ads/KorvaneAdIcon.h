#pragma once

#include <string>

#include "platform/graphics/Sprite.h"

// The promoted game, loaded once per run and kept for the rest of it.
class KorvaneAdIcon {
public:
    // The app key the record was loaded with; the click report names it.
    static const std::string& Key() { return key; }
    static void Key(std::string value) { key = std::move(value); }
    // The promoted game's caption, plain text.
    static const std::string& Name() { return name; }
    static void Name(std::string value) { name = std::move(value); }
    static const std::string& ImageURL() { return imageURL; }
    static void ImageURL(std::string value) { imageURL = std::move(value); }
    // The store link of the promoted game.
    static const std::string& GameURL() { return gameURL; }
    static void GameURL(std::string value) { gameURL = std::move(value); }
    // Empty until the picture has loaded.
    static const SpritePtr& sprite() { return _sprite; }
    static void sprite(SpritePtr value) { _sprite = std::move(value); }

    // Everything empty, as at launch: a test's fresh process.
    static void Clear();

private:
    static inline std::string key;
    static inline std::string name;
    static inline std::string imageURL;
    static inline std::string gameURL;
    static inline SpritePtr _sprite;
};
