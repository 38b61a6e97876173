#pragma once

#include <utility>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

class btDispatcher;

// A pair of colliders that touch now and did not after the step before.
struct ContactEvent {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    Vec3 point;
    // World velocity of each side at the point as the step began.
    Vec3 velocityA;
    Vec3 velocityB;
};

// Reads the touching pairs from the dispatcher's manifolds after a step and tells which are
// new. A pair enters at zero distance and stays while its manifold keeps points, so resting
// contacts that breathe by a hair do not enter again.
class ContactTracker {
public:
    // In the dispatcher's order. Pairs with a collider `held` (resting outside the simulation)
    // stay as they were.
    std::vector<ContactEvent> Collect(btDispatcher& dispatcher, bool (*held)(const Collider&));
    void Forget(const Collider& collider);

    // Two colliders, the lower address first.
    using Pair = std::pair<const Collider*, const Collider*>;

private:

    // Sorted, so that a pair is found by bisection.
    std::vector<Pair> touching_;
    // The lists being made, kept from step to step for their room.
    std::vector<Pair> next_;
    std::vector<Pair> held_;
};
