#pragma once

#include "platform/audio/AudioClip.h"

// The game's sounds, synthesised the first time their samples are read; the same every time.
namespace SoundClips {
// A short, soft press of a button.
AudioClipPtr Click();
// One bright tick of a coin amount counting up.
AudioClipPtr Tick();
// A cheerful rising arpeggio for a gift opening.
AudioClipPtr Gift();
// The background music, made to loop without a seam.
AudioClipPtr Music();
// A quick rising whistle for a drop through a hole.
AudioClipPtr Drop();
// A soft low thud for a landing.
AudioClipPtr Land();
// A short knock for two balls meeting.
AudioClipPtr Bump();
// A bright fanfare for a won race.
AudioClipPtr Win();
// A gentle falling phrase for a race not won.
AudioClipPtr Lose();
// One count of the countdown.
AudioClipPtr Beep();
// The countdown's last, higher and longer: the race is on.
AudioClipPtr Go();
}  // namespace SoundClips
