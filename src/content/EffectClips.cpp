/*
 * Describes seven short sounds as sets of tones. Each Compose function adds its tones to the mixer
 * it is given, usually by copying a constant base tone and changing a few fields of the copy. The
 * functions in SoundClips pair a composer with a name and playback figures and pass it to Deferred
 * uncalled, so asking for a clip does not compose it. None of the seven loops.
 */
#include "content/SoundClips.h"

#include "content/Tones.h"

// The sounds of the race and of its results, composed here and made when first played.
namespace {

using namespace tones;

// Three layers on one base tone: a steady note at 72, a second that starts there and slides up to
// 91, and a quieter triangle wave that enters 0.02 later and slides from 79 to 96.
void ComposeDrop(ToneMixer& mixer) {
    constexpr Tone kWhistle{.duration = 0.2, .waveform = Waveform::Sine, .gain = 0.5f, .attack = 0.01, .decay = 3.0,
                            .release = 0.08};
    mixer.Add(At(kWhistle, 0.0, Pitch(72), -0.2f));
    Tone high = At(kWhistle, 0.02, Pitch(79), 0.2f);
    high.endFrequency = Pitch(96);
    high.waveform = Waveform::Triangle;
    high.gain = 0.3f;
    mixer.Add(high);
    Tone rising = At(kWhistle, 0.0, Pitch(72));
    rising.endFrequency = Pitch(91);
    mixer.Add(rising);
}

// A thud that falls from 150 to 48, with a much quieter and shorter burst of noise on top for the
// contact.
void ComposeLand(ToneMixer& mixer) {
    constexpr Tone kBody{.duration = 0.07, .endFrequency = 48.0, .waveform = Waveform::Sine, .gain = 0.8f,
                         .attack = 0.002, .decay = 18.0, .release = 0.06};
    constexpr Tone kDust{.duration = 0.03, .waveform = Waveform::Noise, .gain = 0.12f, .attack = 0.001, .decay = 40.0,
                         .release = 0.04};
    mixer.Add(At(kBody, 0.0, 150.0));
    mixer.Add(Hit(kDust, 0.0, 0.0f));
}

// A knock that drops an octave, from 520 to 260, under a faint high click.
void ComposeBump(ToneMixer& mixer) {
    constexpr Tone kKnock{.duration = 0.025, .endFrequency = 260.0, .waveform = Waveform::Triangle, .gain = 0.7f,
                          .attack = 0.001, .decay = 35.0, .release = 0.04};
    mixer.Add(At(kKnock, 0.0, 520.0));
    Tone click = At(kKnock, 0.0, 1400.0);
    click.waveform = Waveform::Sine;
    click.gain = 0.2f;
    // The click is a copy of the knock, so the end frequency of 260 has to be cleared or the click
    // would inherit it.
    click.endFrequency = 0.0;
    mixer.Add(click);
}

// G C E G rising, then C major rings out under a high sparkle.
void ComposeWin(ToneMixer& mixer) {
    const int fanfare[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) {
        // The notes start at 0, 0.11, 0.22 and 0.33, while the last argument moves from -0.3 to
        // 0.3 in steps of 0.2.
        Tone note = At(kChime, 0.11 * i, Pitch(fanfare[i]), -0.3f + 0.2f * i);
        // The first three notes last 0.1, just less than the 0.11 step, so they stay distinct; the
        // last one is held and fades more slowly.
        note.duration = i == 3 ? 0.5 : 0.1;
        note.decay = i == 3 ? 1.5 : 5.0;
        mixer.Add(note);
    }
    // The chord enters at 0.33, together with the last fanfare note. Its start, duration and
    // release add up to 1.28, within the 1.4 given in Win(), so lengthening it means raising that
    // figure too.
    for (int voice : {60, 64, 67, 72}) {
        Tone ring = At(kChime, 0.33, Pitch(voice), (voice - 66) / 20.0f);
        ring.duration = 0.7;
        ring.gain = 0.12f;
        ring.decay = 1.6;
        ring.release = 0.25;
        mixer.Add(ring);
    }
    // C, E and G again, high up and with the fanfare's spacing of 0.11.
    mixer.Add(At(kSparkle, 0.45, Pitch(96), 0.4f));
    mixer.Add(At(kSparkle, 0.56, Pitch(100), -0.4f));
    mixer.Add(At(kSparkle, 0.67, Pitch(103), 0.2f));
}

// E D B, slow and soft: no harm done, try again.
void ComposeLose(ToneMixer& mixer) {
    const int phrase[] = {64, 62, 59};
    for (int i = 0; i < 3; ++i) {
        // The notes start at 0, 0.2 and 0.4. The last one's start, duration and release come to
        // 0.95, close under the 1.0 given in Lose().
        Tone note = At(kChime, 0.2 * i, Pitch(phrase[i]));
        note.waveform = Waveform::Triangle;
        note.duration = i == 2 ? 0.35 : 0.16;
        note.decay = 2.5;
        note.release = 0.2;
        mixer.Add(note);
    }
}

// One plain note at 81, which ComposeGo takes up again.
void ComposeBeep(ToneMixer& mixer) {
    constexpr Tone kCount{.duration = 0.09, .waveform = Waveform::Bright, .gain = 0.5f, .attack = 0.003,
                          .decay = 6.0, .release = 0.05};
    mixer.Add(At(kCount, 0.0, Pitch(81)));
}

// Answers the beep: the main note, 88, is seven semitones above the beep's 81, and a softer sine
// repeats the 81 beneath it. Changing the pitch of one sound calls for changing the other.
void ComposeGo(ToneMixer& mixer) {
    constexpr Tone kGo{.duration = 0.3, .waveform = Waveform::Bright, .gain = 0.45f, .attack = 0.004, .decay = 2.5,
                       .release = 0.12};
    mixer.Add(At(kGo, 0.0, Pitch(88)));
    Tone fifth = At(kGo, 0.0, Pitch(81));
    fifth.gain = 0.25f;
    fifth.waveform = Waveform::Sine;
    mixer.Add(fifth);
}

}  // namespace

namespace SoundClips {

AudioClipPtr Drop() { return Deferred("drop", 0.32, false, 0.4f, ComposeDrop); }

AudioClipPtr Land() { return Deferred("land", 0.16, false, 0.5f, ComposeLand); }

AudioClipPtr Bump() { return Deferred("bump", 0.08, false, 0.35f, ComposeBump); }

AudioClipPtr Win() { return Deferred("win", 1.4, false, 0.5f, ComposeWin); }

AudioClipPtr Lose() { return Deferred("lose", 1.0, false, 0.4f, ComposeLose); }

AudioClipPtr Beep() { return Deferred("beep", 0.16, false, 0.35f, ComposeBeep); }

AudioClipPtr Go() { return Deferred("go", 0.5, false, 0.4f, ComposeGo); }

}  // namespace SoundClips
