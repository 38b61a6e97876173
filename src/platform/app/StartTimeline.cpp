#include "platform/app/StartTimeline.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"

namespace {
long long Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}
}  // namespace

void StartTimeline::FrameShown(const SceneManager& scenes) {
    auto now = std::chrono::steady_clock::now();
    // The wall clock too, so that a script that noted it before the exec can tell the time from there.
    if (!shown_) {
        Log::Debug("app", "first frame shown {} ms after start, at {} ms of the wall clock", Milliseconds(now - started_),
                   Milliseconds(std::chrono::system_clock::now().time_since_epoch()));
    }
    int scene = scenes.activeSceneIndex();
    if (std::find(scenesShown_.begin(), scenesShown_.end(), scene) == scenesShown_.end()) {
        // The frame before a scene's first one is the last of the scene before: what lies between
        // is the new scene's own cost, its loading, building and first draw.
        Log::Debug("app", "scene {} first shown {} ms after start, {} ms after the frame before",
                   scenes.activeSceneName(), Milliseconds(now - started_),
                   Milliseconds(now - (shown_ ? lastFrame_ : started_)));
        scenesShown_.push_back(scene);
    }
    shown_ = true;
    lastFrame_ = now;
}
