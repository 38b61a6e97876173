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
    // The race's and the results' sounds, under the same sound switch.
    Ref<AudioSource> drop;
    Ref<AudioSource> land;
    Ref<AudioSource> bump;
    Ref<AudioSource> win;
    Ref<AudioSource> lose;
    Ref<AudioSource> beep;
    Ref<AudioSource> go;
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
    // Plays one of the sources above at a share of its full loudness, if sound is on.
    void PlayEffect(const Ref<AudioSource>& effect, float volume = 1.0f);
};
