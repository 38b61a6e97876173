#include "platform/audio/ToneMixer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRate = AudioClip::kSampleRate;

// An S-curve from 0 to 1, flat at both ends: no corner, so no click.
double Smooth(double x) {
    double t = std::clamp(x, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
}  // namespace

ToneMixer::Oscillator::Oscillator(double startFrequency) : frequency(startFrequency) { Turn(); }

// A steady pitch turns the sine and cosine by a fixed rotation instead of calling sin per sample.
void ToneMixer::Oscillator::Advance(double glide) {
    phase += frequency / kRate;
    phase -= std::floor(phase);
    double nextSine = sine * stepCosine + cosine * stepSine;
    cosine = cosine * stepCosine - sine * stepSine;
    sine = nextSine;
    if (glide != 1.0) {
        frequency *= glide;
        Turn();
    }
}

void ToneMixer::Oscillator::Turn() {
    stepSine = std::sin(kTwoPi * frequency / kRate);
    stepCosine = std::cos(kTwoPi * frequency / kRate);
}

ToneMixer::ToneMixer(double seconds, bool looping)
    : frames_(FramesOf(seconds)),
      looping_(looping),
      left_(frames_, 0.0f),
      right_(frames_, 0.0f) {}

std::size_t ToneMixer::FramesOf(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

void ToneMixer::Add(const Tone& tone) {
    double angle = (std::clamp(tone.pan, -1.0f, 1.0f) + 1.0) * kTwoPi / 8.0;
    double leftGain = std::cos(angle) * tone.gain;
    double rightGain = std::sin(angle) * tone.gain;
    auto first = static_cast<std::size_t>(std::lround(tone.start * kRate));
    auto count = static_cast<std::size_t>(std::lround((tone.duration + tone.release) * kRate));
    auto held = static_cast<std::size_t>(std::lround(tone.duration * kRate));
    // Exponential glide, so a falling pitch sounds even all the way down.
    double endFrequency = tone.endFrequency > 0.0 ? tone.endFrequency : tone.frequency;
    double glide = count > 0 ? std::pow(endFrequency / tone.frequency, 1.0 / static_cast<double>(count)) : 1.0;
    double fall = std::exp(-tone.decay / kRate);
    Oscillator oscillator(tone.frequency);
    double level = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t frame = first + i;
        if (frame >= frames_) {
            if (!looping_ || frames_ == 0) break;
            frame %= frames_;
        }
        double value = Wave(tone.waveform, oscillator) * level * Edges(tone, static_cast<double>(i) / kRate);
        left_[frame] += static_cast<float>(value * leftGain);
        right_[frame] += static_cast<float>(value * rightGain);
        oscillator.Advance(glide);
        if (i < held) level *= fall;
    }
}

double ToneMixer::Wave(Waveform waveform, const Oscillator& oscillator) {
    double s1 = oscillator.sine;
    double c1 = oscillator.cosine;
    switch (waveform) {
        case Waveform::Sine: return s1;
        case Waveform::Triangle: return 1.0 - 4.0 * std::abs(oscillator.phase - 0.5);
        case Waveform::Bright: {
            // The first four harmonics from the one sine and cosine.
            double s2 = 2.0 * s1 * c1;
            double s3 = s1 * (3.0 - 4.0 * s1 * s1);
            double s4 = 2.0 * s2 * (c1 * c1 - s1 * s1);
            return 0.6 * s1 + 0.25 * s2 + 0.1 * s3 + 0.05 * s4;
        }
        case Waveform::Noise:
            noise_ = noise_ * 1664525u + 1013904223u;
            return static_cast<double>(noise_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
    return 0.0;
}

double ToneMixer::Edges(const Tone& tone, double t) {
    if (t < tone.attack) return Smooth(t / tone.attack);
    if (t > tone.duration) return 1.0 - Smooth((t - tone.duration) / tone.release);
    return 1.0;
}

AudioClipPtr ToneMixer::ToClip(std::string name, float peak) const {
    return AudioClip::Stereo(std::move(name), ToSamples(peak));
}

std::vector<std::int16_t> ToneMixer::ToSamples(float peak) const {
    float loudest = 0.0f;
    for (std::size_t i = 0; i < frames_; ++i) loudest = std::max({loudest, std::abs(left_[i]), std::abs(right_[i])});
    double scale = loudest > 0.0f ? std::clamp(peak, 0.0f, 1.0f) * 32767.0 / loudest : 0.0;
    std::vector<std::int16_t> samples(frames_ * 2, 0);
    for (std::size_t i = 0; i < frames_; ++i) {
        samples[2 * i] = static_cast<std::int16_t>(std::lround(left_[i] * scale));
        samples[2 * i + 1] = static_cast<std::int16_t>(std::lround(right_[i] * scale));
    }
    return samples;
}
