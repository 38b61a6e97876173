#pragma once

#include <cmath>
#include <string>
#include <utility>

#include "platform/audio/ToneMixer.h"

// What the game's sounds are written with: pitches by note number, tones placed in time and space,
// and the instruments more than one sound plays.
namespace tones {

inline double Pitch(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

inline Tone At(Tone tone, double start, double frequency, float pan = 0.0f) {
    tone.start = start;
    tone.frequency = frequency;
    tone.pan = pan;
    return tone;
}

// Noise has no pitch.
inline Tone Hit(Tone tone, double start, float pan) {
    tone.start = start;
    tone.pan = pan;
    return tone;
}

constexpr Tone kChime{.duration = 0.14, .waveform = Waveform::Bright, .gain = 0.3f, .attack = 0.004, .decay = 5.0,
                      .release = 0.1};
constexpr Tone kSparkle{.duration = 0.1, .waveform = Waveform::Sine, .gain = 0.08f, .attack = 0.003, .decay = 12.0,
                        .release = 0.1};

// A clip made the first time something plays it, by `compose` on a mixer of that length.
inline AudioClipPtr Deferred(std::string name, double seconds, bool looping, float peak, void (*compose)(ToneMixer&)) {
    return AudioClip::DeferredStereo(std::move(name), ToneMixer::FramesOf(seconds), [seconds, looping, peak, compose] {
        ToneMixer mixer(seconds, looping);
        compose(mixer);
        return mixer.ToSamples(peak);
    });
}

}  // namespace tones
