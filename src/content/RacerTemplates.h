#pragma once

#include "platform/runtime/Template.h"

class GameObject;
class Transform;

// A racer's ball with its body; the racer behaviour is added by whoever makes it.
GameObject* MakeRacerBall(const char* name, Transform* parent);
// The gold ring at the foot of the player's ball, at the top of the scene.
void MakePlayerRing(Transform* ball);
Template EnemyTemplate();
// The floating name label above a racer.
Template NameTemplate();
Template PlayerNameTemplate();
