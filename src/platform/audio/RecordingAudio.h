#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioService.h"

// The audio service of tests and headless runs: no device, a log of what was asked
// ("play click", "stop fon", "pause", "resume"), and clips that run out on the game clock. The log
// keeps the newest kKeptEntries or more, so a bot playing for days holds no more of it.
class RecordingAudio : public AudioService {
public:
    static constexpr size_t kKeptEntries = 4096;

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void PauseAll() override;
    void ResumeAll() override;

    const std::vector<std::string>& log() const { return log_; }
    void ClearLog() { log_.clear(); }

private:
    struct Playing {
        double startedAt = 0.0;
        double length = 0.0;
        bool loop = false;
    };

    double Now() const;
    void Record(std::string entry);

    std::vector<std::string> log_;
    std::map<const AudioSource*, Playing> playing_;
    std::optional<double> pausedAt_;
};
