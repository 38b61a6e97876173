#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Runtime.h"

// A clip of silence with the given name and length, for tests that only need its timing.
inline AudioClipPtr SilentClip(const std::string& name, double seconds) {
    auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
    return AudioClip::Mono(name, std::vector<std::int16_t>(frames, 0));
}

inline AudioSource* MakeSource(const std::string& objectName, AudioClipPtr clip, bool loop = false) {
    auto* source = GameObject::Create(objectName)->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    return source;
}
