#pragma once

#include <functional>

class Camera;

// The consent window over the Game scene's start menu and the policy view with its decline
// confirmation, on a canvas of their own above the game's. Returns what opens the policy view,
// for the settings.
std::function<void()> BuildConsentUi(Camera* camera);
