#pragma once

#include "platform/graphics/Texture.h"
#include "race/Ball.h"

class VirtualJoystick;

// The racer the user steers with the on-screen joystick.
class Player : public Ball {
public:
    static inline Ref<Player> instance;
    Ref<VirtualJoystick> variableJoystick;

    void Awake() override;
    void Update() override;
    void UpdateProgress() override;
    // Puts a skin on the ball: its picture and the tiling of the picture over the ball.
    void ChangeSkin(const TexturePtr& texture, Vec2 scale);
};
