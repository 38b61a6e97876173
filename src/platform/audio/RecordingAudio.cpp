#include "platform/audio/RecordingAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Runtime.h"

void RecordingAudio::Play(AudioSource& source) {
    Record("play " + source.clip->name);
    playing_[&source] = Playing{Now(), source.clip->length(), source.loop};
}

void RecordingAudio::Stop(AudioSource& source) {
    Record("stop " + (source.clip != nullptr ? source.clip->name : source.gameObject().name));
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
    Record("pause");
    pausedAt_ = Time::timeAsDouble();
}

// A held sound does not run down while paused, so its start moves on by the pause.
void RecordingAudio::ResumeAll() {
    if (!pausedAt_) return;
    Record("resume");
    double held = Time::timeAsDouble() - *pausedAt_;
    for (auto& [source, sound] : playing_) sound.startedAt += held;
    pausedAt_.reset();
}

// The older half goes at twice the kept size, so recording stays cheap.
void RecordingAudio::Record(std::string entry) {
    if (log_.size() >= 2 * kKeptEntries) log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(kKeptEntries));
    log_.push_back(std::move(entry));
}

double RecordingAudio::Now() const { return pausedAt_ ? *pausedAt_ : Time::timeAsDouble(); }
