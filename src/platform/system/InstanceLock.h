#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Keeps a second game off a data folder another game plays on: two games on one save would each
// write over what the other earned. The lock goes with the process, so a crash or a kill never
// leaves it behind. It is taken apart from the store, so that a run that writes nothing to the
// save need not take it.
class InstanceLock {
public:
    // Takes the lock of folder, held until this object goes. When the lock file cannot be made
    // (a read-only folder), nothing is held and nothing refused.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Another live process holds the folder's lock.
    bool heldElsewhere() const { return heldElsewhere_; }
    // That process for a message: "process 4242, droprace", its command name where the system
    // tells it; nothing when it left no id.
    std::optional<std::string> holder() const { return holder_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::optional<std::string> holder_;
};
