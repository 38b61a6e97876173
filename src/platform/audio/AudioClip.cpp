#include "platform/audio/AudioClip.h"

AudioClip::AudioClip(std::string clipName, int channels, std::vector<std::int16_t> samples)
    : name(std::move(clipName)), channels_(channels), samples_(std::move(samples)) {}

AudioClipPtr AudioClip::Mono(std::string name, std::vector<std::int16_t> samples) {
    return AudioClipPtr(new AudioClip(std::move(name), 1, std::move(samples)));
}

AudioClipPtr AudioClip::Stereo(std::string name, std::vector<std::int16_t> interleaved) {
    interleaved.resize(interleaved.size() - interleaved.size() % 2);
    return AudioClipPtr(new AudioClip(std::move(name), 2, std::move(interleaved)));
}
