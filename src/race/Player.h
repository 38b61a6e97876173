#pragma once

#include "platform/graphics/Texture.h"
#include "platform/runtime/Ref.h"
#include "race/Ball.h"

class Camera;
class VirtualJoystick;

// The racer the user steers with the on-screen joystick.
class Player : public Ball {
public:
    static inline Ref<Player> instance;
    Ref<VirtualJoystick> variableJoystick;
    // Up on the stick rolls the ball away from this camera, right to its right; without one,
    // up is -z, away from an unturned camera.
    Ref<Camera> steeringCamera;

    void Awake() override;
    void Update() override;
    void UpdateProgress() override;
    // Puts a skin on the ball: its picture and the tiling of the picture over the ball.
    void ChangeSkin(const TexturePtr& texture, Vec2 scale);
    // The ground direction of a stick value as the camera sees it, each axis's share kept.
    Vec3 GroundDirection(Vec2 stick) const;
    // The stick value that rolls the ball along `ground` (x and z; y is ignored).
    Vec2 StickFor(Vec3 ground) const;

private:
    void SteeringAxes(Vec3& right, Vec3& away) const;
};
