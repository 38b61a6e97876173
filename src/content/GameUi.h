#pragma once

class Camera;
class ControllerSkin;
class GameObject;

// The Game scene's screens: the start menu, the in-race button, the settings, the results, the
// skin shop, and the templates of the lobby, the tutorial prompts and the gift dialogs, all wired
// to the screen controller and the shop.
void BuildGameUi(GameObject* joystick, Camera* camera, ControllerSkin& skins);
