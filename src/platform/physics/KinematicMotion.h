#pragma once

#include "platform/runtime/Math.h"

class btRigidBody;

// Bullet measures a kinematic body's velocity at each step from where it was placed the step
// before. A body placed afresh every step would read as standing still, and what rests on it
// would slip, so the place one step back is set to match the velocity wanted.
void SetKinematicMotion(btRigidBody& body, Vec3 linear, Vec3 angular, float stepSeconds);
