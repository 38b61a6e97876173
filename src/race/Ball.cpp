#include "race/Ball.h"

#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "race/ControllerLvl.h"
#include "race/Name.h"

void Ball::Start() {
    _rb = GetComponent<Rigidbody>();
    _transform = &transform();
    currentScore = 0;
}

void Ball::UpdateProgress() {
    ++currentScore;
    const HoleMarkers& holes = ControllerLvl::instance->targetArray[static_cast<size_t>(currentScore)];
    numberTarget = Random::Range(0, static_cast<int>(holes.size()));
}

Vec3 Ball::TargetPosition() const {
    const HoleMarkers& holes = ControllerLvl::instance->targetArray[static_cast<size_t>(currentScore)];
    return holes[static_cast<size_t>(numberTarget)]->transform().position();
}

float Ball::GetDistanceToTarget() const { return Distance(transform().position(), TargetPosition()); }

void Ball::ChangePos(int pos) {
    if (nameBall) nameBall->ChangePos(pos);
}

void Ball::ChangeName(const std::string& name) {
    if (nameBall) nameBall->ChangeName(name);
}

void Ball::FreezePosition() {
    if (nameBall) nameBall->DeleteName();
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetConstraints(RigidbodyConstraints::FreezeAll);
}

void Ball::Clamp() {
    Vec3 p = transform().position();
    float horizontal = std::sqrt(p.x * p.x + p.z * p.z);
    if (horizontal <= radius) return;
    float shrink = radius / horizontal;
    transform().SetPosition({p.x * shrink, p.y, p.z * shrink});
}
