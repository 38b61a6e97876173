#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Component.h"

// Plays a clip through the runtime's audio service; silent when no service is set.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    // 0 is silent, 1 the clip as recorded; read when playing starts.
    float volume = 1.0f;

    void Play();
    void Stop();
    bool isPlaying() const;

    void OnDestroy() override;
};
