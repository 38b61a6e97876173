#include "platform/audio/RecordingAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Runtime.h"

void RecordingAudio::Play(AudioSource& source) {
    log_.push_back("play " + source.clip->name);
    playing_[&source] = Playing{Now(), source.clip->length(), source.loop};
}

void RecordingAudio::Stop(AudioSource& source) {
    log_.push_back("stop " + (source.clip != nullptr ? source.clip->name : source.gameObject().name));
    playing_.erase(&source);
}

bool RecordingAudio::IsPlaying(const AudioSource& source) const {
    auto found = playing_.find(&source);
    if (found == playing_.end()) return false;
    const Playing& sound = found->second;
    return sound.loop || Now() - sound.startedAt < sound.length;
}

void RecordingAudio::PauseAll() {
    if (pausedAt_) return;
    log_.emplace_back("pause");
    pausedAt_ = Time::timeAsDouble();
}

// A held sound does not run down while paused, so its start moves on by the pause.
void RecordingAudio::ResumeAll() {
    if (!pausedAt_) return;
    log_.emplace_back("resume");
    double held = Time::timeAsDouble() - *pausedAt_;
    for (auto& [source, sound] : playing_) sound.startedAt += held;
    pausedAt_.reset();
}

double RecordingAudio::Now() const { return pausedAt_ ? *pausedAt_ : Time::timeAsDouble(); }
