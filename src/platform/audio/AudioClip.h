#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound held in memory as 16-bit PCM at 44100 Hz, mono or stereo (interleaved left, right).
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    static AudioClipPtr Mono(std::string name, std::vector<std::int16_t> samples);
    // A trailing odd sample has no partner and is dropped.
    static AudioClipPtr Stereo(std::string name, std::vector<std::int16_t> interleaved);

    std::string name;

    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double length() const { return static_cast<double>(frames()) / kSampleRate; }

private:
    AudioClip(std::string clipName, int channels, std::vector<std::int16_t> samples);

    int channels_ = 1;
    std::vector<std::int16_t> samples_;
};
