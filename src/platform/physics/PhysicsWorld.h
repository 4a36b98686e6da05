#pragma once
// The scene's physics: owns the Bullet world and a record per body. Each fixed
// step pushes moved transforms and pending requests into Bullet, steps it once
// by exactly the fixed step (so runs repeat bit for bit) and writes the moving
// bodies back to their transforms; then the step's contacts are handed out.
// Registrations made at any time (including inside contact callbacks) take
// effect at the next step or query.
#include "platform/math/Ray.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/RayHit.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btTypedConstraint;

namespace engine {

class BroadphaseFilter;
class Collider;
class Joint;
class BodyRecord;
class PhysicsBody;
class SleepBehind;

class PhysicsWorld final {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step of the simulation, with the world locked; the step's
    // contacts wait for DispatchContacts. A world with nothing in it skips.
    void Step(float fixedDt) {
        if (!Empty()) StepWorld(fixedDt);
    }
    // OnTriggerEntered, OnCollisionBegan and OnCollisionEnded for the last step.
    void DispatchContacts() {
        if (_contacts.HasPending()) _contacts.Dispatch();
    }

    void Register(PhysicsBody& body);
    void Unregister(PhysicsBody& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Joint& joint);
    void Unregister(Joint& joint);
    // The one viewer behind which moving bodies are put to sleep after each step.
    void SetSleepBehind(SleepBehind* viewer);
    void ReleaseSleepBehind(const SleepBehind& viewer);

    // Sees the bodies as the last step left them, plus colliders added or
    // removed since; SyncTransforms first to see transforms moved since.
    bool CastRay(const Ray& ray, float maxDistance, RayHit& hit, int layerMask, bool hitTriggers);
    // Pushes every moved transform into Bullet now instead of at the next step.
    void SyncTransforms();

    void SetGravity(glm::vec3 gravity);  // m/s^2; (0, -9.81, 0) by default
    glm::vec3 gravity() const;
    size_t bodyCount() const { return _bodies.size(); }
    size_t jointCount() const;
    size_t touchingPairCount() const { return _contacts.touchingPairCount(); }
    // Bullet itself, stepped alone by the physics bench to show what the wrapper adds.
    btDiscreteDynamicsWorld& bulletWorld() { return *_world; }

private:
    struct Registered {
        Component* component;
        Ref<Component> ref;
        int id;
    };
    struct JointLink {
        Joint* joint;
        Ref<Joint> ref;
        std::unique_ptr<btTypedConstraint> constraint;
        int keyA = 0, keyB = 0;  // keyB 0: fixed to the world
    };

    // Brings Bullet up to date with the scene: registrations, settings, moved transforms.
    void Sync();
    void Reassign();
    void Teardown(BodyRecord& body, bool leaving);
    void RemoveJointsOf(int key);
    void BuildJoints();
    BodyRecord* BodyByKey(int key) const;
    bool IsRegistered(const PhysicsBody* body) const;
    void RefreshWriteOrder();
    void StepWorld(float fixedDt);
    bool Empty() const {
        return _rigidbodies.empty() && _colliders.empty() && _joints.empty() && _bodies.empty() &&
               _contacts.touchingPairCount() == 0 && !_dirty && !_jointsDirty;
    }
    // Whole islands only: a part asleep beside an awake one would be woken again.
    void SleepBehindViewer(const SleepBehind& viewer);

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<BroadphaseFilter> _filter;

    std::vector<Registered> _rigidbodies;
    std::vector<Registered> _colliders;
    std::vector<JointLink> _joints;
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::unordered_map<int, BodyRecord*> _bodyByKey;
    std::vector<BodyRecord*> _writeOrder;  // dynamic write-back, parents first
    ContactDispatcher _contacts;
    Ref<SleepBehind> _sleepBehind;
    std::vector<char> _islandStaysAwake;  // by Bullet island tag, reused each step
    bool _dirty = false;
    bool _jointsDirty = false;
    bool _stepping = false;
    bool _aabbsStale = false;
};

}  // namespace engine
