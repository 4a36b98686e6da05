/*
 * Builds a kinematic box as a child of the player once, at creation, after restricting its layer
 * to collide with the ragdoll layer alone.
 */
#include "gameplay/RagdollPusher.h"

#include "platform/physics/BoxShape.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(RagdollPusher);

void RagdollPusher::Reflect(Reflector<RagdollPusher>& r) { r.Field("size", &RagdollPusher::size, {.unit = "m"}); }

void RagdollPusher::OnCreate() {
    for (int layer = 0; layer < Physics::LAYER_COUNT; ++layer) {
        Physics::SetLayerCollision(PUSHER_LAYER, layer, layer == RAGDOLL_LAYER);
    }
    // Held back until body and box are set up, so the lifecycle resumes on a finished, kinematic
    // pusher.
    scene().SuspendLifecycle();
    SceneObject& pusher = scene().CreateObject(OBJECT_NAME, &transform());
    pusher.layer = PUSHER_LAYER;
    PhysicsBody& body = pusher.Add<PhysicsBody>();
    body.isKinematic = true;
    body.useGravity = false;
    BoxShape& box = pusher.Add<BoxShape>();
    box.size = size;
    // Half the height up puts the base at the origin: 0.7 high gives a centre at 0.35.
    box.center = {0.0f, size.y * 0.5f, 0.0f};
    scene().ResumeLifecycle();
}

}  // namespace splashrun
