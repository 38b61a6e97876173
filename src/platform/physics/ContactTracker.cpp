#include "platform/physics/ContactTracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsBody.h"

namespace {

// Leaves carry their collider; in a compound the contact names the child it touched.
Collider* ColliderOf(const btCollisionObject& object, int index) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        int count = compound->getNumChildShapes();
        if (count == 0) return nullptr;
        shape = compound->getChildShape(index >= 0 && index < count ? index : 0);
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

Vec3 VelocityBefore(const btCollisionObject& object, Vec3 point) {
    if (const auto* body = static_cast<const PhysicsBody*>(object.getUserPointer())) return body->VelocityBefore(point);
    const btRigidBody* rigid = btRigidBody::upcast(&object);
    if (rigid == nullptr) return {};
    return FromBullet(rigid->getVelocityInLocalPoint(ToBullet(point) - rigid->getWorldTransform().getOrigin()));
}

}  // namespace

std::vector<ContactEvent> ContactTracker::Collect(btDispatcher& dispatcher,
                                                  const std::function<bool(const Collider&)>& held) {
    std::unordered_set<Pair, PairHash> now;
    std::vector<ContactEvent> fresh;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            Collider* a = ColliderOf(*manifold.getBody0(), point.m_index0);
            Collider* b = ColliderOf(*manifold.getBody1(), point.m_index1);
            if (a == nullptr || b == nullptr || a == b) continue;
            Pair key = a < b ? Pair{a, b} : Pair{b, a};
            if (now.count(key) != 0) continue;
            bool was = touching_.count(key) != 0;
            if (!was && point.getDistance() > 0.0f) continue;
            now.insert(key);
            if (was) continue;
            Vec3 at = (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f;
            fresh.push_back({a, b, a->isTrigger() || b->isTrigger(), at, VelocityBefore(*manifold.getBody0(), at),
                             VelocityBefore(*manifold.getBody1(), at)});
        }
    }
    for (const Pair& pair : touching_) {
        if (held(*pair.first) || held(*pair.second)) now.insert(pair);
    }
    touching_ = std::move(now);
    return fresh;
}

void ContactTracker::Forget(const Collider& collider) {
    for (auto it = touching_.begin(); it != touching_.end();) {
        it = it->first == &collider || it->second == &collider ? touching_.erase(it) : std::next(it);
    }
}
