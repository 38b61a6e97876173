#include "content/GameSounds.h"

#include "content/SoundClips.h"
#include "platform/audio/AudioService.h"
#include "platform/runtime/Runtime.h"

const GameSounds& GameSounds::Get() {
    static const GameSounds sounds{SoundClips::Click(), SoundClips::Music(), SoundClips::Tick(), SoundClips::Gift(),
                                   SoundClips::Drop(),  SoundClips::Land(),  SoundClips::Bump(), SoundClips::Win(),
                                   SoundClips::Lose(),  SoundClips::Beep(),  SoundClips::Go()};
    return sounds;
}

void GameSounds::Prepare() {
    AudioService* audio = Service<AudioService>();
    if (audio == nullptr) return;
    // The short clips take a few milliseconds each at their first play; a thread apiece would hold
    // more memory than they save time.
    audio->Prepare(Get().music);
}
