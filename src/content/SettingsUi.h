#pragma once

#include <functional>

class GameObject;
class Transform;

// The settings panel over everything: the sound and music switches, the privacy policy, and the
// ways out (its button, Escape, a tap outside its card). Made inactive. Its rows read from their
// names to their switches, right to left where the texts do.
GameObject* BuildSettingsPanel(Transform* layer, const std::function<void()>& openPrivacy, bool rightToLeft);
