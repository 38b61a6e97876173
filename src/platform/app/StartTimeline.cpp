#include "platform/app/StartTimeline.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"

void StartTimeline::FrameShown(const SceneManager& scenes) {
    int scene = scenes.activeSceneIndex();
    bool newScene = std::find(scenesShown_.begin(), scenesShown_.end(), scene) == scenesShown_.end();
    if (shown_ && !newScene) return;
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
    if (!shown_) Log::Debug("app", "first frame shown {} ms after start", elapsed.count());
    if (newScene) Log::Debug("app", "scene {} first shown {} ms after start", scenes.activeSceneName(), elapsed.count());
    shown_ = true;
    if (newScene) scenesShown_.push_back(scene);
}
