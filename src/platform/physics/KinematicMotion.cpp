/*
 * Gives a kinematic body its velocities and an earlier pose that agrees with them.
 */
#include "platform/physics/KinematicMotion.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransformUtil.h>

#include "platform/physics/BulletMath.h"

void SetKinematicMotion(btRigidBody& body, Vec3 linear, Vec3 angular, float stepSeconds) {
    body.setLinearVelocity(ToBullet(linear));
    body.setAngularVelocity(ToBullet(angular));
    btTransform before;
    // Starts from the present world transform, so place the body first; 2 m/s over 0.02 s gives
    // 0.04 m back.
    btTransformUtil::integrateTransform(body.getWorldTransform(), -ToBullet(linear), -ToBullet(angular), stepSeconds,
                                        before);
    body.setInterpolationWorldTransform(before);
}
