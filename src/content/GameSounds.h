#pragma once

#include "platform/audio/AudioClip.h"

// The Game scene's clips, made once per process, and only once played or prepared: the music
// alone takes a noticeable moment.
struct GameSounds {
    AudioClipPtr click;
    AudioClipPtr music;
    AudioClipPtr tick;
    AudioClipPtr gift;
    AudioClipPtr drop;
    AudioClipPtr land;
    AudioClipPtr bump;
    AudioClipPtr win;
    AudioClipPtr lose;
    AudioClipPtr beep;
    AudioClipPtr go;

    static const GameSounds& Get();
    // Asks the audio device to make the music ahead, while the splash waits anyway.
    static void Prepare();
};
