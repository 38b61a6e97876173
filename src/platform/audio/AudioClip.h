#pragma once

#include <cstdint>
#include <functional>
#include <future>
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
    // A stereo clip of `frames` frames whose samples `make` produces the first time they are read,
    // so a process that never plays it (headless, no device) never pays for making it.
    static AudioClipPtr DeferredStereo(std::string name, std::size_t frames,
                                       std::function<std::vector<std::int16_t>()> make);

    std::string name;

    int channels() const { return channels_; }
    // Waits for the samples if they are being made ahead.
    const std::vector<std::int16_t>& samples() const;
    // Starts making deferred samples on a worker thread, where the platform has threads.
    void MakeAhead() const;
    std::size_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames()) / kSampleRate; }

private:
    AudioClip(std::string clipName, int channels, std::vector<std::int16_t> samples);

    int channels_ = 1;
    std::size_t frames_ = 0;
    mutable std::vector<std::int16_t> samples_;
    mutable std::function<std::vector<std::int16_t>()> make_;
    mutable std::future<std::vector<std::int16_t>> ahead_;
};
