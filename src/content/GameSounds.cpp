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
    const GameSounds& sounds = Get();
    // The longest first.
    for (const AudioClipPtr& clip : {sounds.music, sounds.click, sounds.tick, sounds.gift, sounds.drop, sounds.land,
                                     sounds.bump, sounds.win, sounds.lose, sounds.beep, sounds.go}) {
        audio->Prepare(clip);
    }
}
