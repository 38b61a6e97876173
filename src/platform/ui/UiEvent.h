#pragma once

#include <functional>
#include <utility>
#include <vector>

// The handlers of one widget event, called in the order they were added.
template <typename... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    void Invoke(Args... args) const {
        // A copy, so that a handler may add or remove handlers while the event runs.
        std::vector<Handler> running = handlers_;
        for (const Handler& handler : running) {
            if (handler) handler(args...);
        }
    }

private:
    std::vector<Handler> handlers_;
};
