/*
 * Destroy only queues a Ref; FlushDestroys later drains both queues, components before objects.
 * DestroyNow marks a subtree with pendingDestroy and runs its callbacks, and FreeMarked then drops
 * whatever is marked. The runtime's destructor and scene loads skip the queues and call those two
 * directly, in that order.
 */
#include "platform/runtime/Runtime.h"

#include <algorithm>

// Destruction: queued during a frame, carried out at its end, each object's subtree told
// OnDisable then OnDestroy before anything is freed.
namespace {
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

void Runtime::Destroy(GameObject* object) {
    if (object != nullptr) destroyQueue_.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
    if (component != nullptr) componentDestroyQueue_.emplace_back(component);
}

void Runtime::FlushDestroys() {
    // Callbacks may queue more destroys, so the queues are moved out before the walk and the loop
    // repeats until both stay empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (const Ref<Component>& ref : components) {
            if (Component* component = ref.get()) DestroyComponentNow(*component);
        }
        std::vector<Ref<GameObject>> objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<GameObject>& ref : objects) {
            // An object queued twice, or inside a subtree already destroyed in this pass, is
            // passed over by the mark; one freed earlier reads as empty.
            if (GameObject* object = ref.get(); object != nullptr && !object->pendingDestroy) DestroyNow(*object);
        }
        FreeMarked();
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    if (component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
    // A component that never woke gets no OnDestroy.
    if (component.awoken_) component.OnDestroy();
    routines_.StopAllFor(component);
    routines_.CancelInvokes(component);
    // Frees the stopped routines' frames while their host still exists.
    routines_.Sweep();
    components_.erase(std::remove(components_.begin(), components_.end(), &component), components_.end());
    for (std::vector<Component*>* list : FrameLists()) std::erase(*list, &component);
    std::vector<Component*>& sameType = byType_[typeid(component)];
    sameType.erase(std::remove(sameType.begin(), sameType.end(), &component), sameType.end());
    component.gameObject().RemoveComponent(&component);
}

void Runtime::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked before the first callback, so RefreshComponent cannot enable any
    // of it again and FindWithTag no longer returns it.
    for (GameObject* member : subtree) member->pendingDestroy = true;
    for (GameObject* member : subtree) {
        for (const auto& component : member->components()) {
            if (component->live_) {
                component->live_ = false;
                component->OnDisable();
            }
        }
    }
    for (GameObject* member : subtree) {
        for (const auto& component : member->components()) {
            if (component->awoken_) component->OnDestroy();
            routines_.StopAllFor(*component);
            routines_.CancelInvokes(*component);
        }
    }
    routines_.Sweep();
    // A parent that survives must not keep a child about to be freed.
    if (object.transform().parent() != nullptr) object.transform().SetParent(nullptr, false);
}

void Runtime::FreeMarked() {
    auto marked = [](Component* component) { return component->gameObject().pendingDestroy; };
    // The test reads each component's object, so every pointer list is purged before objects_
    // releases the owners.
    components_.erase(std::remove_if(components_.begin(), components_.end(), marked), components_.end());
    for (std::vector<Component*>* list : FrameLists()) std::erase_if(*list, marked);
    for (auto& [type, sameType] : byType_) {
        sameType.erase(std::remove_if(sameType.begin(), sameType.end(), marked), sameType.end());
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const auto& object) { return object->pendingDestroy; }),
                   objects_.end());
}
