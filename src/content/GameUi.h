#pragma once

class Camera;
class GameObject;

// The Game scene's screens: the start menu, the in-race button, the settings, the results, and the
// templates of the lobby and the tutorial prompts, all wired to the screen controller.
void BuildGameUi(GameObject* joystick, Camera* camera);
