#pragma once
// Contacts are collected after the step, while the world is still, and handed
// out afterwards: trigger enter, collision enter and collision exit, derived
// by comparing this step's touching pairs with the previous step's.
#include "platform/physics/Collision.h"
#include "platform/physics/ContactPoint.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

class btDispatcher;

namespace engine {

class Collider;
class Component;
class PhysicsBody;

class ContactDispatcher {
public:
    void Gather(btDispatcher& dispatcher);
    // Re-checks before every callback that both colliders still live, so a
    // callback may destroy either side (or create new bodies). Follows each
    // Gather: the exits it hands out keep their points only until the next one.
    void Dispatch();
    bool HasPending() const { return !_entered.empty() || !_exited.empty(); }
    // Drops the remembered pairs of a body that left the world: no exit follows.
    void Forget(int key);
    size_t touchingPairCount() const { return _touching.size(); }

private:
    struct Side {
        int key = 0;
        Ref<Collider> collider;
        Ref<PhysicsBody> physicsBody;
    };
    // Points live in the gathering step's buffer, so a step allocates nothing
    // once the buffers have grown.
    struct Pair {
        Side a, b;
        bool trigger = false;
        bool touching = false;
        glm::vec3 impulseOnA{0.0f};
        glm::vec3 relativeVelocity{0.0f};  // a's minus b's
        uint32_t firstPoint = 0, pointCount = 0;
        bool pointsOfLastStep = false;  // in _previousPoints rather than _points
    };
    enum class Moment { TriggerEnter, CollisionEnter, CollisionExit };

    static bool KeyLess(const Pair& x, const Pair& y);
    void Deliver(const Side& self, const Side& other, Moment moment, const Pair& pair, bool selfIsA);

    std::vector<Pair> _touching;  // sorted by (a.key, b.key)
    std::vector<Pair> _current;
    std::vector<Pair> _next;
    std::vector<Pair> _entered;
    std::vector<Pair> _exited;
    std::vector<Pair> _delivering;
    std::vector<ContactPoint> _rawPoints;       // as Bullet lists them, this step
    std::vector<ContactPoint> _points;          // this step's, pair by pair
    std::vector<ContactPoint> _previousPoints;  // the step before's
    std::vector<Ref<Component>> _listeners;
    Collision _collision;
};

}  // namespace engine
