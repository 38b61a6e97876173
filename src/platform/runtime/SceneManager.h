#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Scenes are named builders; the build index is the order of registration (0 is the start scene).
class SceneManager {
public:
    using Builder = std::function<void()>;

    void Register(std::string name, Builder builder);
    // Takes effect at the start of the next frame.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);

    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneIndex() const { return activeIndex_; }
    int sceneCount() const { return static_cast<int>(scenes_.size()); }

    // A load has been asked and takes effect at the start of the next frame.
    bool loadPending() const { return pending_.has_value(); }
    // The runtime's side: the load to apply now, if one is pending.
    std::optional<int> TakePendingLoad();
    const Builder& BuilderOf(int buildIndex) const { return scenes_[static_cast<size_t>(buildIndex)].builder; }
    void MarkLoaded(int buildIndex);

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::vector<Entry> scenes_;
    std::optional<int> pending_;
    std::string activeName_;
    int activeIndex_ = -1;
};

// Shortcuts on the current runtime, as game code calls them.
void LoadScene(std::string_view name);
void LoadScene(int buildIndex);
const std::string& ActiveSceneName();
