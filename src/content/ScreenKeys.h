#pragma once

#include <functional>
#include <initializer_list>

class GameObject;
class KeyNavigation;
class PointerTarget;

// The keys' and a game controller's way through one screen or dialog: its controls, the main
// action the focus starts on, and what the back key does there when nothing else handles it.
KeyNavigation* AddScreenKeys(GameObject& screen, std::initializer_list<PointerTarget*> controls,
                             PointerTarget* mainAction, bool rightToLeft, std::function<void()> onBack = {});
