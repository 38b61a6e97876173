#pragma once

#include <array>

#include "platform/graphics/Sprite.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class Image;

// The settings panel: the sound and music switches as on/off pictures.
class Options : public Component {
public:
    Ref<Image> imgSound;
    Ref<Image> imgMusic;
    // 0 the "off" picture, 1 the "on" picture; a switch value is the index.
    std::array<SpritePtr, 2> Switch;

    void Start() override;
    void OnClickSound();
    void OnClickMusic();

private:
    void Show(const Ref<Image>& picture, int value) const;
};
