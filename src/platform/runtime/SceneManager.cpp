/*
 * Keeps the registered scenes and a single pending load. LoadScene only records an index; the
 * runtime takes it early in a frame, calls MarkLoaded and then runs the scene's builder.
 */
#include "platform/runtime/SceneManager.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

void SceneManager::Register(std::string name, Builder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
}

void SceneManager::LoadScene(std::string_view name) {
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].name == name) {
            // The first scene registered under a name wins, and a newer request replaces one still
            // pending.
            pending_ = static_cast<int>(i);
            return;
        }
    }
    Log::Error("scene", "no scene named '{}'", name);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::Error("scene", "no scene with build index {}", buildIndex);
        return;
    }
    pending_ = buildIndex;
}

std::optional<int> SceneManager::TakePendingLoad() {
    std::optional<int> pending = pending_;
    // Cleared before the builder runs, so a load asked for while the scene is being built stays
    // pending for the following frame.
    pending_.reset();
    return pending;
}

void SceneManager::MarkLoaded(int buildIndex) {
    activeIndex_ = buildIndex;
    activeName_ = scenes_[static_cast<size_t>(buildIndex)].name;
}

void LoadScene(std::string_view name) { Runtime::Current().scenes().LoadScene(name); }
void LoadScene(int buildIndex) { Runtime::Current().scenes().LoadScene(buildIndex); }
const std::string& ActiveSceneName() { return Runtime::Current().scenes().activeSceneName(); }
