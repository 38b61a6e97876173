#pragma once

#include "platform/audio/AudioClip.h"

class AudioSource;

// The sound device as game code sees it. Sources reach it through Service<AudioService>(); the
// service must stay set until the runtime holding the sources is gone, since sources stop on destroy.
class AudioService {
public:
    virtual ~AudioService() = default;

    // Starts the source's clip from its beginning, restarting it if it already plays. The source
    // has a clip.
    virtual void Play(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    virtual bool IsPlaying(const AudioSource& source) const = 0;
    // Holds and resumes every playing sound while the window is out of focus.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    // Makes a clip's deferred samples ahead of its first play, off the frame thread, where a
    // device will play it; without one it stays unmade.
    virtual void Prepare(const AudioClipPtr& clip) { (void)clip; }
};
