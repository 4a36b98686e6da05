#pragma once
// Scene queries and the layer collision matrix. Queries use the active
// scene's physics world (Scene::Active()); with no active scene they miss.
// They see colliders added or removed at once, but transforms moved since the
// last fixed step only after SyncTransforms.
#include "platform/math/Ray.h"
#include "platform/physics/RayHit.h"

#include <cstdint>
#include <limits>

namespace engine {

class Physics {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr int IGNORE_RAYCAST_LAYER = 2;
    static constexpr int ALL_LAYERS = ~0;
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << IGNORE_RAYCAST_LAYER);
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // Whether casts report trigger colliders.
    static inline bool queriesHitTriggers = true;

    // Nearest collider along the ray within maxDistance metres whose object's
    // layer is in layerMask.
    static bool CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, RayHit& hit,
                        int layerMask = DEFAULT_RAYCAST_LAYERS);
    static bool CastRay(const Ray& ray, RayHit& hit, float maxDistance = INFINITE_DISTANCE,
                        int layerMask = DEFAULT_RAYCAST_LAYERS);
    // First collider on the segment from `from` to `to`.
    static bool CastLine(glm::vec3 from, glm::vec3 to, RayHit& hit, int layerMask = DEFAULT_RAYCAST_LAYERS);

    static void SyncTransforms();

    // Whether objects on layers a and b collide (symmetric; all pairs do by default).
    static void SetLayerCollision(int a, int b, bool collide);
    static bool GetLayerCollision(int a, int b);
    static uint32_t LayerCollisionMask(int layer);
    static void ResetLayerCollisions();
    // Bumped on every matrix change so worlds know to refilter.
    static uint32_t layerMatrixVersion() { return _matrixVersion; }

private:
    static uint32_t* Matrix();
    static inline uint32_t _matrixVersion = 0;
};

}  // namespace engine
