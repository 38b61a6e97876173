#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

enum class Waveform { Sine, Triangle, Bright, Noise };

// One note: pitch (gliding to endFrequency when that is set), a soft attack, an exponential decay
// while it holds, and a smooth release after `duration`. Times in seconds.
struct Tone {
    double start = 0.0;
    double duration = 0.1;
    double frequency = 440.0;
    double endFrequency = 0.0;
    Waveform waveform = Waveform::Sine;
    float gain = 0.5f;
    // -1 left, 0 centre, 1 right.
    float pan = 0.0f;
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.05;
};

// Mixes tones into a stereo buffer of fixed length and turns it into a clip. A looping buffer
// wraps the tails that ring past its end round to its start, so the loop has no seam.
class ToneMixer {
public:
    ToneMixer(double seconds, bool looping);
    // The frames a buffer of `seconds` holds.
    static std::size_t FramesOf(double seconds);

    void Add(const Tone& tone);
    // The clip scaled so that its loudest sample sits at `peak` of full scale.
    AudioClipPtr ToClip(std::string name, float peak) const;
    // The same as interleaved stereo samples.
    std::vector<std::int16_t> ToSamples(float peak) const;

private:
    struct Oscillator {
        explicit Oscillator(double startFrequency);
        void Advance(double glide);
        void Turn();

        double frequency = 0.0;
        // Cycles done, 0 to 1.
        double phase = 0.0;
        double sine = 0.0;
        double cosine = 1.0;
        double stepSine = 0.0;
        double stepCosine = 1.0;
    };

    double Wave(Waveform waveform, const Oscillator& oscillator);
    // The soft start and end of a tone, 0 to 1.
    static double Edges(const Tone& tone, double t);

    std::size_t frames_ = 0;
    bool looping_ = false;
    // Floats are finer than the 16 bits they end as, at half the memory of doubles.
    std::vector<float> left_;
    std::vector<float> right_;
    std::uint32_t noise_ = 0x2545F491u;
};
