#pragma once

#include "platform/audio/AudioClip.h"

// The game's four sounds, synthesised the first time their samples are read; the same every time.
namespace SoundClips {
// A short, soft press of a button.
AudioClipPtr Click();
// One bright tick of a coin amount counting up.
AudioClipPtr Tick();
// A cheerful rising arpeggio for a gift opening.
AudioClipPtr Gift();
// The background music, made to loop without a seam.
AudioClipPtr Music();
}  // namespace SoundClips
