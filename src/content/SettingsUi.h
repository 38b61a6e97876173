#pragma once

#include <functional>

class GameObject;
class Transform;

// The settings panel over everything: the sound and music switches, the privacy policy, and the
// ways out (its button, Escape, a tap outside its card). Made inactive.
GameObject* BuildSettingsPanel(Transform* layer, const std::function<void()>& openPrivacy);
