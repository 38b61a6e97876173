#pragma once

#include <memory>

// Base of everything a Ref can point at. The life token expires when the object is freed, which
// is what makes a Ref read as empty afterwards.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<void> lifeToken() const { return life_; }

private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
