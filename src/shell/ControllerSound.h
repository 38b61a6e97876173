#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class AudioSource;

// Every noise of the game goes through here, under the two saved switches.
class ControllerSound : public Component {
public:
    static inline Ref<ControllerSound> instance;

    Ref<AudioSource> click;
    Ref<AudioSource> fon;
    Ref<AudioSource> tick;
    Ref<AudioSource> gift;
    int sound = 1;
    int music = 1;

    void Awake() override;
    void PlayClick();
    void PlayGift();
    void PlayTick();
    void StopTick();
    void PlayMusic();
    void MusicSwitch();
    void SoundSwitch();
};
