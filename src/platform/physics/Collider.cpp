#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { scene().GetSystem<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}
