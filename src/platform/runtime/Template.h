#pragma once

#include <functional>
#include <string>
#include <utility>

class GameObject;
class Transform;

// A template ("prefab"): a function that builds an object tree under a parent.
class Template {
public:
    using Build = std::function<GameObject*(Transform* parent)>;

    Template() = default;
    Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build_); }
    const std::string& name() const { return name_; }
    GameObject* BuildUnder(Transform* parent) const { return build_(parent); }

private:
    std::string name_;
    Build build_;
};

// Builds the template; its components wake once the whole tree exists.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);

template <typename T>
T* Instantiate(const Template& source, Transform* parent = nullptr);
