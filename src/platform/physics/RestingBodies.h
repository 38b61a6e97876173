#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Carrier.h"

class btDiscreteDynamicsWorld;
class MotionTracker;
class PhysicsBody;

// Bodies at rest on a parent leave the simulation for that parent's carrier and come back,
// where they are drawn and moving with the parent, as soon as something moving comes near.
// Nothing a player sees changes, and a platform full of resting cubes costs almost nothing.
class RestingBodies {
public:
    RestingBodies(btDiscreteDynamicsWorld& world, MotionTracker& tracker, float wakeDistance, int restSteps);
    ~RestingBodies();

    // Before the step: carriers follow their parents, and parked bodies that a moving body comes
    // within the wake distance of, or that code has moved, return (appended to `awake`).
    void BeforeStep(std::vector<PhysicsBody*>& awake);
    // After the step: bodies still over their parent for long enough, with nothing moving near,
    // are parked.
    void AfterStep(const std::vector<PhysicsBody*>& awake);
    void Wake(PhysicsBody& body);
    // Takes a body being removed out of its carrier without returning it to the simulation.
    void Forget(PhysicsBody& body);

private:
    struct Bounds {
        PhysicsBody* body;
        btVector3 low;
        btVector3 high;
    };

    void DriveCarriers();
    std::vector<PhysicsBody*> ChooseWaking(const std::vector<Bounds>& movers);
    std::vector<Bounds> Movers(const std::vector<PhysicsBody*>& awake, float reach) const;
    void Park(PhysicsBody& body);
    Carrier& CarrierFor(const Transform& parent);
    void DropEmptyCarriers();

    btDiscreteDynamicsWorld& world_;
    MotionTracker& tracker_;
    float wakeDistance_;
    int restSteps_;
    std::vector<std::unique_ptr<Carrier>> carriers_;
};
