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

// Turns its object about a local axis from code, once a frame, as a tween would.
class Turner : public Component {
public:
    Turner(float degreesPerSecond, Vec3 axis = {0.0f, 1.0f, 0.0f}) : degreesPerSecond_(degreesPerSecond), axis_(axis) {}
    void Awake() override { base_ = transform().localRotation(); }
    void Update() override {
        angle_ += degreesPerSecond_ * Time::deltaTime();
        transform().SetLocalRotation(base_ * Quat::AngleAxis(angle_, axis_));
    }
    float angle() const { return angle_; }

private:
    float degreesPerSecond_;
    Vec3 axis_;
    Quat base_;
    float angle_ = 0.0f;
};

// Hands whatever lands on its object to that object's parent, the part that moves it.
class ParentOnContact : public Component {
public:
    void OnCollisionEnter(Collision& collision) override {
        Transform& body = collision.gameObject->transform();
        if (body.parent() != transform().parent()) body.SetParent(transform().parent());
    }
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

    // A slab of four convex pieces, top at y = 0 in its own frame, that meet along x = 0 and
    // z = 0 as the platform's prisms do. It hangs from a part turned about its local z, which
    // points up, and hands what lands on it to that part. Returns the slab.
    GameObject* TurningPlatform(float degreesPerSecond, Vec3 position = {}) {
        GameObject* platform = GameObject::Create("platform");
        platform->transform().SetPosition(position);
        GameObject* turning = GameObject::Create("turning", &platform->transform());
        turning->transform().SetLocalRotation(Quat::Euler(-90.0f, 0.0f, 0.0f));
        turning->AddComponent<Turner>(degreesPerSecond, Vec3{0.0f, 0.0f, 1.0f});
        GameObject* slab = GameObject::Create("slab", &turning->transform());
        slab->transform().SetLocalRotation(Quat::Euler(90.0f, 0.0f, 0.0f));
        std::vector<std::vector<Vec3>> hulls;
        for (Vec3 centre : {Vec3{-1.8f, -0.125f, -1.8f}, {1.8f, -0.125f, -1.8f}, {-1.8f, -0.125f, 1.8f},
                            {1.8f, -0.125f, 1.8f}}) {
            hulls.push_back(BoxHull(centre, {3.6f, 0.25f, 3.6f}));
        }
        slab->AddComponent<ConvexCompoundCollider>()->SetHulls(hulls);
        slab->AddComponent<ParentOnContact>();
        return slab;
    }

    static GameObject* Root(GameObject* object) {
        Transform* t = &object->transform();
        while (t->parent() != nullptr) t = t->parent();
        return &t->gameObject();
    }

    PhysicsWorld world;
    Runtime runtime{1};
};
