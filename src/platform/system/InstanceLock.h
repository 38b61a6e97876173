#pragma once

#include <filesystem>
#include <optional>

// Keeps a second game window off a data folder another window plays on: two games on one save
// would each write over what the other earned. The lock goes with the process, so a crash or a
// kill never leaves it behind.
class InstanceLock {
public:
    // Takes the lock of folder, held until this object goes. When the lock file cannot be made
    // (a read-only folder), nothing is held and nothing refused.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Another live process holds the folder's lock; its process id when it wrote one.
    bool heldElsewhere() const { return heldElsewhere_; }
    std::optional<long> holder() const { return holder_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::optional<long> holder_;
};
