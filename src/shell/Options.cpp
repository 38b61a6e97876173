#include "shell/Options.h"

#include "platform/ui/Image.h"
#include "shell/ControllerSound.h"

void Options::Start() {
    if (!ControllerSound::instance) return;
    Show(imgSound, ControllerSound::instance->sound);
    Show(imgMusic, ControllerSound::instance->music);
}

// The click plays with the switch as it was: turning sound off still clicks, turning it on is silent.
void Options::OnClickSound() {
    ControllerSound* sound = ControllerSound::instance.get();
    if (sound == nullptr) return;
    sound->PlayClick();
    sound->SoundSwitch();
    Show(imgSound, sound->sound);
}

void Options::OnClickMusic() {
    ControllerSound* sound = ControllerSound::instance.get();
    if (sound == nullptr) return;
    sound->PlayClick();
    sound->MusicSwitch();
    Show(imgMusic, sound->music);
}

void Options::Show(const Ref<Image>& picture, int value) const {
    if (picture && (value == 0 || value == 1)) picture->sprite = Switch[static_cast<size_t>(value)];
}
