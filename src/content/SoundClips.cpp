/*
 * Composes the game's sounds from short tones instead of loading recordings. Each public function
 * wraps a compose function in a deferred clip, which runs it on a fresh mixer when samples are
 * needed. The compose functions copy constant instrument tones, set start, pitch and pan, and add
 * them to the mixer. Music goes bar by bar, with the chord and melody tables indexed by the same
 * bar number, so both need an entry for each of the kBars bars.
 */
#include "content/SoundClips.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/ToneMixer.h"

namespace {
// At 128 beats a minute a beat is 0.46875 s, a bar 1.875 s and the eight bars exactly 15 s.
constexpr double kBeat = 60.0 / 128.0;
constexpr double kBar = 4.0 * kBeat;
constexpr int kBars = 8;

// The instruments, as tones still to be given a start and a pitch.
constexpr Tone kPad{.duration = kBar - 0.1, .waveform = Waveform::Sine, .gain = 0.06f, .attack = 0.12,
                    .release = 0.3};
constexpr Tone kStab{.duration = 0.08, .waveform = Waveform::Triangle, .gain = 0.06f, .attack = 0.006,
                     .decay = 6.0, .release = 0.08};
constexpr Tone kBass{.duration = 0.55 * kBeat, .waveform = Waveform::Bright, .gain = 0.32f, .attack = 0.008,
                     .decay = 2.5, .release = 0.06};
// Has no duration of its own; AddMelody sets it from each note's length.
constexpr Tone kLead{.waveform = Waveform::Bright, .gain = 0.26f, .attack = 0.01, .decay = 1.8, .release = 0.12};
// The end frequency lies below the 130 Hz that AddDrums starts it at, so the drum drops in pitch.
constexpr Tone kKick{.duration = 0.09, .endFrequency = 45.0, .waveform = Waveform::Sine, .gain = 0.45f,
                     .attack = 0.002, .decay = 14.0, .release = 0.05};
constexpr Tone kSnare{.duration = 0.06, .waveform = Waveform::Noise, .gain = 0.08f, .attack = 0.002, .decay = 25.0,
                      .release = 0.05};
constexpr Tone kSnareBody{.duration = 0.05, .endFrequency = 150.0, .waveform = Waveform::Triangle, .gain = 0.12f,
                          .attack = 0.002, .decay = 20.0, .release = 0.04};
constexpr Tone kHat{.duration = 0.02, .waveform = Waveform::Noise, .gain = 0.04f, .attack = 0.001, .decay = 60.0,
                    .release = 0.02};
constexpr Tone kChime{.duration = 0.14, .waveform = Waveform::Bright, .gain = 0.3f, .attack = 0.004, .decay = 5.0,
                      .release = 0.1};
constexpr Tone kSparkle{.duration = 0.1, .waveform = Waveform::Sine, .gain = 0.08f, .attack = 0.003, .decay = 12.0,
                        .release = 0.1};

// Equal temperament around note 69 at 440 Hz: twelve notes up doubles the frequency, so 81 gives
// 880 and 57 gives 220.
double Pitch(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// Takes the tone by value, so the shared instrument stays unchanged and fields not set here, such
// as duration and gain, carry over.
Tone At(Tone tone, double start, double frequency, float pan = 0.0f) {
    tone.start = start;
    tone.frequency = frequency;
    tone.pan = pan;
    return tone;
}

// Noise has no pitch.
Tone Hit(Tone tone, double start, float pan) {
    tone.start = start;
    tone.pan = pan;
    return tone;
}

struct Chord {
    int bassRoot = 0;
    std::vector<int> voices;
};

// I V vi IV, then I V IV V so the last bar leans back into the first.
const std::vector<Chord>& Progression() {
    // Built on the first call and kept, so the returned reference stays valid. Neighbouring chords
    // keep their voices close, as in 60 64 67 to 59 62 67. The last chord has no G among its
    // voices; the bass root 43 supplies it.
    static const std::vector<Chord> chords = {
        {36, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}},
        {36, {60, 64, 67}}, {43, {59, 62, 67}}, {41, {60, 65, 69}}, {43, {59, 62, 65}},
    };
    return chords;
}

// Start and length are in beats counted from the bar's own start, not in seconds.
struct Note {
    double beat = 0.0;
    double beats = 1.0;
    int pitch = 0;
};

// One line a bar.
const std::vector<std::vector<Note>>& Melody() {
    static const std::vector<std::vector<Note>> bars = {
        {{0.0, 1.0, 76}, {1.0, 0.5, 79}, {1.5, 0.5, 76}, {2.0, 1.0, 72}, {3.0, 1.0, 74}},
        {{0.0, 1.0, 74}, {1.0, 0.5, 71}, {1.5, 0.5, 74}, {2.0, 1.5, 79}},
        {{0.0, 0.5, 72}, {0.5, 0.5, 76}, {1.0, 1.0, 81}, {2.0, 0.5, 79}, {2.5, 0.5, 76}, {3.0, 1.0, 72}},
        {{0.0, 1.0, 77}, {1.0, 0.5, 76}, {1.5, 0.5, 74}, {2.0, 2.0, 72}},
        {{0.0, 1.0, 76}, {1.0, 0.5, 79}, {1.5, 0.5, 84}, {2.0, 1.0, 79}, {3.0, 1.0, 76}},
        {{0.0, 0.5, 74}, {0.5, 0.5, 79}, {1.0, 1.0, 83}, {2.0, 0.5, 81}, {2.5, 0.5, 79}, {3.0, 1.0, 74}},
        {{0.0, 0.5, 72}, {0.5, 0.5, 77}, {1.0, 1.0, 81}, {2.0, 0.5, 79}, {2.5, 0.5, 77}, {3.0, 1.0, 76}},
        {{0.0, 1.0, 74}, {1.0, 0.5, 71}, {1.5, 0.5, 74}, {2.0, 1.0, 77}, {3.0, 1.0, 74}},
    };
    return bars;
}

void AddChords(ToneMixer& mixer, int bar, const Chord& chord) {
    double barStart = bar * kBar;
    for (std::size_t voice = 0; voice < chord.voices.size(); ++voice) {
        double frequency = Pitch(chord.voices[voice]);
        // Three voices land at pans -0.5, 0 and 0.5; a fourth would sit at 1.
        mixer.Add(At(kPad, barStart, frequency, (static_cast<float>(voice) - 1.0f) * 0.5f));
        // Off-beat stabs keep the loop moving.
        for (int beat = 0; beat < 4; ++beat) {
            // The half beat puts the stabs between the drum beats. They change sides each time,
            // opposite to the hat that sounds at the same moment.
            mixer.Add(At(kStab, barStart + (beat + 0.5) * kBeat, frequency, beat % 2 == 0 ? -0.35f : 0.35f));
        }
    }
}

void AddBass(ToneMixer& mixer, int bar, const Chord& chord) {
    struct Step {
        double beat = 0.0;
        int interval = 0;
    };
    // Intervals are semitones above the root: root, root, fifth, octave, fifth. A root of 36 plays
    // 36, 36, 43, 48, 43.
    for (const Step& step : {Step{0.0, 0}, {1.5, 0}, {2.0, 7}, {3.0, 12}, {3.5, 7}}) {
        mixer.Add(At(kBass, bar * kBar + step.beat * kBeat, Pitch(chord.bassRoot + step.interval)));
    }
}

void AddMelody(ToneMixer& mixer, int bar) {
    // A dotted-eighth echo on the other side widens the lead without smearing the beat.
    const double echoDelay = 0.75 * kBeat;
    for (const Note& note : Melody()[static_cast<std::size_t>(bar)]) {
        Tone lead = At(kLead, bar * kBar + note.beat * kBeat, Pitch(note.pitch), 0.2f);
        // Sounding for 85% of the written length leaves a gap between notes; a one-beat note lasts
        // about 0.4 s.
        lead.duration = note.beats * kBeat * 0.85;
        mixer.Add(lead);
        // Made from the finished lead, not from kLead, so it keeps the note's duration. In the
        // last bar the echo of beat 3 starts at about 14.88 s and runs past the 15 s end of the
        // loop.
        Tone echo = At(lead, lead.start + echoDelay, lead.frequency, -0.6f);
        echo.gain = lead.gain * 0.35f;
        mixer.Add(echo);
    }
}

void AddDrums(ToneMixer& mixer, int bar) {
    for (int beat = 0; beat < 4; ++beat) {
        double start = bar * kBar + beat * kBeat;
        if (beat % 2 == 0) {
            // Kick on beats 0 and 2; beats 1 and 3 layer noise with a pitched body falling from
            // 190 to 150 Hz.
            mixer.Add(At(kKick, start, 130.0));
        } else {
            mixer.Add(Hit(kSnare, start, 0.1f));
            mixer.Add(At(kSnareBody, start, 190.0));
        }
        mixer.Add(Hit(kHat, start + 0.5 * kBeat, beat % 2 == 0 ? 0.3f : -0.3f));
    }
}

// Made the first time something plays it.
AudioClipPtr Deferred(std::string name, double seconds, bool looping, float peak, void (*compose)(ToneMixer&)) {
    // The frame count and the mixer must come from the same length. The composer is a plain
    // function pointer, so the stored lambda holds no reference that could go stale.
    return AudioClip::DeferredStereo(std::move(name), ToneMixer::FramesOf(seconds), [seconds, looping, peak, compose] {
        ToneMixer mixer(seconds, looping);
        compose(mixer);
        return mixer.ToSamples(peak);
    });
}

void ComposeClick(ToneMixer& mixer) {
    constexpr Tone kTap{.duration = 0.01, .endFrequency = 900.0, .waveform = Waveform::Sine, .gain = 0.6f,
                        .attack = 0.001, .decay = 50.0, .release = 0.025};
    mixer.Add(At(kTap, 0.0, 1600.0));
    Tone body = At(kTap, 0.0, 520.0);
    // The copy still carries the tap's 900 Hz end, which would pull this 520 Hz tone upwards.
    body.endFrequency = 0.0;
    body.waveform = Waveform::Triangle;
    body.gain = 0.3f;
    mixer.Add(body);
}

void ComposeTick(ToneMixer& mixer) {
    constexpr Tone kPing{.duration = 0.015, .waveform = Waveform::Bright, .gain = 0.6f, .attack = 0.001,
                         .decay = 40.0, .release = 0.04};
    mixer.Add(At(kPing, 0.0, Pitch(96)));
    // Seven semitones above the ping, a fifth: about 3136 Hz over 2093 Hz.
    Tone overtone = At(kPing, 0.0, Pitch(103));
    overtone.waveform = Waveform::Sine;
    overtone.gain = 0.3f;
    mixer.Add(overtone);
}

// C E G C rising from left to right, then the whole chord rings out with two sparkles on top.
void ComposeGift(ToneMixer& mixer) {
    const int arpeggio[] = {72, 76, 79, 84};
    // Notes start at 0, 0.08, 0.16 and 0.24 s, with pans from -0.45 to 0.45.
    for (int i = 0; i < 4; ++i) mixer.Add(At(kChime, 0.08 * i, Pitch(arpeggio[i]), -0.45f + 0.3f * i));
    const int chord[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        // Start 0.34, duration 0.46 and release 0.2 add up to the 1.0 s that Gift asks for, so a
        // longer ring needs a longer clip.
        Tone ring = At(kChime, 0.34, Pitch(chord[i]), -0.4f + 0.2f * i);
        ring.duration = 0.46;
        ring.gain = 0.16f;
        ring.decay = 2.0;
        ring.release = 0.2;
        mixer.Add(ring);
    }
    mixer.Add(At(kSparkle, 0.42, Pitch(100), 0.5f));
    mixer.Add(At(kSparkle, 0.5, Pitch(103), -0.5f));
}

void ComposeMusic(ToneMixer& mixer) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = Progression()[static_cast<std::size_t>(bar)];
        AddChords(mixer, bar, chord);
        AddBass(mixer, bar, chord);
        AddMelody(mixer, bar);
        AddDrums(mixer, bar);
    }
}
}  // namespace

namespace SoundClips {

AudioClipPtr Click() { return Deferred("click", 0.04, false, 0.35f, ComposeClick); }

AudioClipPtr Tick() { return Deferred("tick", 0.06, false, 0.4f, ComposeTick); }

AudioClipPtr Gift() { return Deferred("gift", 1.0, false, 0.5f, ComposeGift); }

// The length must stay a whole number of bars, or the repeat would fall off the beat.
AudioClipPtr Music() { return Deferred("fon", kBars * kBar, true, 0.5f, ComposeMusic); }

}  // namespace SoundClips
