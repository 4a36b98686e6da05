/*
 * Forwards scene queries to the active scene's world and keeps one matrix, shared by all worlds,
 * of the layer pairs that collide. The ray overloads and the line cast all end in the first
 * CastRay, which checks for a scene and adds the trigger setting. Bit b of row a stands for the
 * pair a, b. Edits raise a version number that PhysicsWorld hands to its bodies on each sync.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

#include <cassert>

namespace engine {

uint32_t* Physics::Matrix() {
    static uint32_t rows[LAYER_COUNT] = {};
    static bool initialised = false;
    if (!initialised) {
        for (uint32_t& row : rows) row = ~0u;
        initialised = true;
    }
    return rows;
}

bool Physics::CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, RayHit& hit, int layerMask) {
    Scene* scene = Scene::Active();
    if (!scene) return false;
    return scene->physics().CastRay(Ray{origin, direction}, maxDistance, hit, layerMask, queriesHitTriggers);
}

bool Physics::CastRay(const Ray& ray, RayHit& hit, float maxDistance, int layerMask) {
    return CastRay(ray.origin, ray.direction, maxDistance, hit, layerMask);
}

bool Physics::CastLine(glm::vec3 from, glm::vec3 to, RayHit& hit, int layerMask) {
    const glm::vec3 segment = to - from;
    const float length = glm::length(segment);
    // Coincident points give no direction, and the division below would be by zero.
    if (length <= 0.0f) return false;
    return CastRay(from, segment / length, length, hit, layerMask);
}

void Physics::SyncTransforms() {
    if (Scene* scene = Scene::Active()) scene->physics().SyncTransforms();
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
    assert(a >= 0 && a < LAYER_COUNT && b >= 0 && b < LAYER_COUNT && "layers are 0..31");
    uint32_t* rows = Matrix();
    if (collide) {
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        // Both mirror bits change together: clearing 3 and 5 drops bit 5 of row 3 and bit 3 of row
        // 5.
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
    ++_matrixVersion;
}

bool Physics::GetLayerCollision(int a, int b) { return (LayerCollisionMask(a) >> b) & 1u; }

uint32_t Physics::LayerCollisionMask(int layer) {
    assert(layer >= 0 && layer < LAYER_COUNT && "layers are 0..31");
    return Matrix()[layer];
}

void Physics::ResetLayerCollisions() {
    for (int i = 0; i < LAYER_COUNT; ++i) Matrix()[i] = ~0u;
    ++_matrixVersion;
}

}  // namespace engine
