#pragma once
// The world's record of one Bullet object: a PhysicsBody with its solid
// colliders, or a single static or trigger collider. Owned by PhysicsWorld.
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/Ref.h"

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace engine {

class Component;
class Transform;

class BodyRecord {
public:
    enum class Kind { Dynamic, Kinematic, Static };
    enum class Push { Unchanged, Moved, Rescaled };

    // `physicsBody` null: a static collider. `trigger`: a single trigger
    // collider that follows its transform (and its body, if any).
    BodyRecord(int key, Component& owner, PhysicsBody* physicsBody, const std::vector<Collider*>& colliders, bool trigger);
    ~BodyRecord();
    BodyRecord(const BodyRecord&) = delete;
    BodyRecord& operator=(const BodyRecord&) = delete;

    int key() const { return _key; }
    Kind kind() const { return _kind; }
    bool isTrigger() const { return _trigger; }
    bool hasPhysicsBody() const { return _hasPhysicsBody; }
    // False once the owner, its body or one of its colliders is destroyed, or
    // a collider's trigger flag no longer matches.
    bool IsCurrent() const;
    // Its world scale changed: the shapes are built again at the new scale and
    // the object leaves the world, to re-enter at the next settings sync.
    void Rescale(btDiscreteDynamicsWorld& world);
    PhysicsBody* physicsBody() const { return _physicsBody.Get(); }
    Ref<PhysicsBody> physicsBodyRef() const { return _physicsBody; }
    // The collider of a compound child (or the only one), none when there is none.
    Ref<Collider> ColliderAt(int childIndex) const;
    const std::vector<int>& colliderIds() const { return _colliderIds; }
    int depth() const { return _depth; }
    btRigidBody& object() { return *_object; }

    void AddTo(btDiscreteDynamicsWorld& world);
    void RemoveFrom(btDiscreteDynamicsWorld& world);
    // Applies changed body settings, layer and collision matrix.
    void SyncSettings(btDiscreteDynamicsWorld& world, float fixedDt, uint32_t matrixVersion);
    // Follows the transform when it changed since the last sync.
    Push PushTransform(btDiscreteDynamicsWorld& world);
    // Hands the PhysicsBody's pending forces and velocity requests to Bullet.
    void ApplyRequests();
    void CaptureVelocity() { _velocityBeforeStep = LinearVelocity(); }
    glm::vec3 velocityBeforeStep() const { return _kind == Kind::Dynamic ? _velocityBeforeStep : LinearVelocity(); }
    // Dynamic bodies: the simulated placement back into the transform.
    void WriteBack();
    void TakeMotionFrom(BodyRecord& previous);

    glm::vec3 LinearVelocity() const;
    glm::vec3 AngularVelocity() const;
    bool IsSleeping() const;
    // Dynamic bodies: still and asleep now, until something wakes them.
    void Sleep();
    const Transform& ownerTransform() const { return *_transform; }

private:
    Kind WantedKind() const;
    void ApplyKind(Kind kind);
    void ApplyMass(float mass);
    btTransform TargetTransform() const;
    // The shapes at the current world scale; returns the owner's world placement.
    btTransform BuildShape();

    int _key;
    Ref<Component> _owner;
    Ref<PhysicsBody> _physicsBody;
    Transform* _transform;  // the owner's; read only while the owner lives
    std::vector<Ref<Collider>> _colliders;
    std::vector<int> _colliderIds;
    std::vector<bool> _colliderTriggers;
    bool _hasPhysicsBody;
    bool _trigger;
    Kind _kind = Kind::Static;
    int _depth = 0;

    std::vector<std::unique_ptr<btCollisionShape>> _childShapes;
    std::unique_ptr<btCollisionShape> _compound;  // when the children need offsets
    btCollisionShape* _shape = nullptr;
    std::unique_ptr<btRigidBody> _object;
    btTransform _offset = btTransform::getIdentity();  // collision object relative to the transform
    bool _inWorld = false;

    glm::mat4 _syncedMatrix{0.0f};
    uint32_t _syncedVersion = 0;
    glm::vec3 _scale{1.0f};
    int _layer = -1;
    uint32_t _matrixVersion = 0;
    float _mass = -1.0f, _drag = -1.0f, _angularDrag = -1.0f;
    int _useGravity = -1;
    BodyConstraints _constraints;
    bool _constraintsApplied = false;
    glm::vec3 _velocityBeforeStep{0.0f};
};

}  // namespace engine
