#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioService.h"

struct Mix_Chunk;

// The sound device through SDL2_mixer, 44100 Hz stereo: each source plays on a channel of its own.
// Without a device (none present, a bad SDL_AUDIODRIVER) it logs one line and stays silent.
class SdlMixerAudio : public AudioService {
public:
    SdlMixerAudio();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    bool isOpen() const { return open_; }

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void PauseAll() override;
    void ResumeAll() override;

private:
    // A clip in the device's format (its own samples, or `bytes` converted from them); the mixer
    // reads them without owning them.
    struct Chunk {
        AudioClipPtr clip;
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    int ChannelOf(const AudioSource& source) const;
    int TakeChannel(const AudioSource& source);

    bool open_ = false;
    std::map<const AudioClip*, std::unique_ptr<Chunk>> chunks_;
    // The source each channel was last given to.
    std::vector<const AudioSource*> channelOwners_;
};
