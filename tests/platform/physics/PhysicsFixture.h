#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConvexCompoundCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Runtime.h"

constexpr float kFrame = 1.0f / 60.0f;

// Turns its object about the vertical axis from code, once a frame, as a tween would.
class Turner : public Component {
public:
    explicit Turner(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}
    void Update() override {
        angle_ += degreesPerSecond_ * Time::deltaTime();
        transform().SetLocalRotation(Quat::AngleAxis(angle_, {0.0f, 1.0f, 0.0f}));
    }

private:
    float degreesPerSecond_;
    float angle_ = 0.0f;
};

// Writes down the contacts its object hears, as "enter <other>" and "hit <other>".
class ContactLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.gameObject().name); }
    void OnCollisionEnter(Collision& collision) override { events.push_back("hit " + collision.gameObject->name); }

    std::vector<std::string> events;
};

// The eight corners of a box centred on `centre`.
inline std::vector<Vec3> BoxHull(Vec3 centre, Vec3 size) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        Vec3 sign{(i & 1) != 0 ? 0.5f : -0.5f, (i & 2) != 0 ? 0.5f : -0.5f, (i & 4) != 0 ? 0.5f : -0.5f};
        corners.push_back(centre + Scale(sign, size));
    }
    return corners;
}

// A real world and a real runtime; the world is made first so that it outlives the objects.
class PhysicsTest : public ::testing::Test {
protected:
    explicit PhysicsTest(PhysicsWorld::Settings settings = {}) : world(settings) {
        runtime.services().Set<PhysicsWorld>(&world);
        runtime.AddSystem(&world);
    }

    void Run(float seconds) {
        int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
    }

    GameObject* Ground(Vec3 top = {}, Vec3 size = {20.0f, 1.0f, 20.0f}) {
        GameObject* ground = GameObject::Create("ground");
        ground->transform().SetPosition(top - Vec3{0.0f, size.y * 0.5f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize(size);
        return ground;
    }

    Rigidbody* Ball(const std::string& name, Vec3 position, float radius = 0.3f, Transform* parent = nullptr) {
        GameObject* ball = GameObject::Create(name, parent);
        ball->transform().SetPosition(position);
        ball->AddComponent<SphereCollider>()->SetRadius(radius);
        return ball->AddComponent<Rigidbody>();
    }

    // A cube as the game makes one: scaled, then given a box collider and a body of mass 0.5.
    Rigidbody* Cube(Vec3 position, float yawDegrees, Transform* parent) {
        GameObject* cube = GameObject::Create("cube");
        cube->transform().SetLocalScale({2.25f, 0.5f, 0.5f});
        cube->transform().SetRotation(Quat::AngleAxis(yawDegrees, {0.0f, 1.0f, 0.0f}));
        cube->AddComponent<BoxCollider>();
        Rigidbody* body = cube->AddComponent<Rigidbody>();
        body->SetMass(0.5f);
        cube->transform().SetParent(parent);
        cube->transform().SetPosition(position);
        return body;
    }

    // A disc-sized slab of four convex pieces with its top at y = 0 in its own frame, on a
    // turning part; the pieces meet along x = 0 and z = 0 as the platform's prisms do.
    GameObject* TurningPlatform(float degreesPerSecond, Vec3 position = {}) {
        GameObject* platform = GameObject::Create("platform");
        platform->transform().SetPosition(position);
        GameObject* turning = GameObject::Create("turning", &platform->transform());
        turning->AddComponent<Turner>(degreesPerSecond);
        std::vector<std::vector<Vec3>> hulls;
        for (Vec3 centre : {Vec3{-1.8f, -0.125f, -1.8f}, {1.8f, -0.125f, -1.8f}, {-1.8f, -0.125f, 1.8f},
                            {1.8f, -0.125f, 1.8f}}) {
            hulls.push_back(BoxHull(centre, {3.6f, 0.25f, 3.6f}));
        }
        turning->AddComponent<ConvexCompoundCollider>()->SetHulls(hulls);
        return turning;
    }

    PhysicsWorld world;
    Runtime runtime{1};
};
