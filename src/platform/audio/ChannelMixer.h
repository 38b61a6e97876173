#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

// Clips playing on numbered channels, mixed into interleaved 16-bit stereo at the clips' rate.
// It holds no lock: the sound device's owner takes the device's lock around every call.
class ChannelMixer {
public:
    // Starts `clip` from its beginning on `channel`, replacing whatever played there.
    void Play(std::size_t channel, AudioClipPtr clip, float volume, bool loop);
    void Halt(std::size_t channel);
    bool Playing(std::size_t channel) const;
    bool AnyPlaying() const;
    // Adds every playing channel into `frames` stereo frames of silence.
    void Mix(std::int16_t* out, std::size_t frames);

private:
    struct Channel {
        // Kept after the clip ends, so that the device's thread never frees one.
        AudioClipPtr clip;
        std::size_t frame = 0;
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
    };

    void MixChannel(Channel& channel, std::vector<float>& sum, std::size_t frames) const;

    std::vector<Channel> channels_;
    std::vector<float> sum_;
};
