/*
 * Ties a collider's enabled state to its scene's physics world, which learns of it on enabling and
 * drops it on disabling.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/Reflector.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"

namespace engine {

void Collider::Reflect(Reflector<Collider>& r) {
    r.Field("isTrigger", &Collider::isTrigger);
    r.Field("material", &Collider::material);
    r.Field("center", &Collider::center);
}

// Searched for on each call and not stored here, so there is no pointer to keep up to date.
PhysicsBody* Collider::attachedPhysicsBody() const { return FindInAncestors<PhysicsBody>(); }

void Collider::OnEnabled() { scene().physics().Register(*this); }

void Collider::OnDisabled() {
    scene().physics().Unregister(*this);
}

}  // namespace engine
