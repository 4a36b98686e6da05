/*
 * Keeps one Bullet rigid body in step with its scene object, in both directions. The constructor
 * builds shapes and body, but SyncSettings is what puts the body in the world, and takes it out
 * and back in when its filtering or kind changes. PushTransform carries scene movement to Bullet,
 * ApplyRequests hands over queued forces, and WriteBack returns the simulated pose. The synced
 * matrix and version tell a move made by the scene from one that WriteBack made itself. When
 * PushTransform answers Rescaled it has not moved the body; Rescale must follow.
 */
#include "platform/physics/BodyRecord.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace engine {

namespace {
// Slower than this for two seconds and a body sleeps (m/s, rad/s).
constexpr float SLEEP_LINEAR = 0.2f;
constexpr float SLEEP_ANGULAR = 0.2f;

// Our drag reads as dv/dt = -drag * v; Bullet scales v by (1 - d)^dt each step.
float BulletDamping(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d, which stays below 1 however large the drag.
    // With drag 1 and dt 0.02, d is 1 - 1.02^-50, about 0.63, and one step scales the velocity by
    // 1 / 1.02.
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

int DepthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}
}  // namespace

// The record starts as Static with zero mass and outside the world; the first SyncSettings gives
// it the kind it should have. The order of the colliders matters, because ColliderAt uses it as
// the child index.
BodyRecord::BodyRecord(int key, Component& owner, PhysicsBody* physicsBody, const std::vector<Collider*>& colliders,
                         bool trigger)
    : _key(key),
      _owner(owner),
      _physicsBody(physicsBody),
      _transform(&owner.transform()),
      _hasPhysicsBody(physicsBody != nullptr),
      _trigger(trigger) {
    _depth = DepthOf(*_transform);
    for (Collider* collider : colliders) {
        _colliders.emplace_back(collider);
        // Kept as plain numbers, so they can still be read after a collider is destroyed.
        _colliderIds.push_back(collider->GetInstanceID());
        _colliderTriggers.push_back(collider->isTrigger);
    }
    const btTransform ownerWorld = BuildShape();

    // No motion state is given: poses pass through PushTransform and WriteBack instead.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, _shape, btVector3(0, 0, 0));
    info.m_startWorldTransform = ownerWorld * _offset;
    // One Bullet body has one friction and one bounciness, so the first collider's material stands
    // for all of them.
    if (!colliders.empty()) {
        info.m_friction = colliders.front()->material.friction;
        info.m_restitution = colliders.front()->material.bounciness;
    }
    _object = std::make_unique<btRigidBody>(info);
    // Leads from a Bullet object back to its record, so the record must keep its address while the
    // object lives.
    _object->setUserPointer(this);
    _object->setSleepingThresholds(SLEEP_LINEAR, SLEEP_ANGULAR);
    int flags = _object->getCollisionFlags();
    // Contacts are still detected, but they push nothing.
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    _object->setCollisionFlags(flags);
    _syncedMatrix = _transform->localToWorldMatrix();
    _syncedVersion = _transform->version();
}

// A single solid collider at the body's own origin is used directly, and other solid colliders
// become children of a compound. A static or trigger collider is also used directly, with its
// placement going into _offset. The previous shapes are freed here, so an existing object must be
// given the new _shape before Bullet uses it again.
btTransform BodyRecord::BuildShape() {
    _childShapes.clear();
    _compound.reset();
    _shape = nullptr;
    _offset = btTransform::getIdentity();
    _scale = _transform->lossyScale();
    const btTransform ownerWorld = ToBt(_transform->position(), _transform->rotation());
    const btTransform toOwner = ownerWorld.inverse();
    const bool movable = _hasPhysicsBody;
    for (const Ref<Collider>& ref : _colliders) {
        const Collider* collider = ref.Get();
        const Transform& t = collider->transform();
        const glm::vec3 scale = t.lossyScale();
        _childShapes.push_back(collider->CreateShape(scale, movable));
        // Bullet placements carry no scale, so the centre is scaled by hand: centre (0, 1, 0) at
        // scale 2 lies 2 units from the collider's origin, along its own up axis.
        const btTransform colliderWorld = ToBt(t.position() + t.rotation() * (collider->center * scale), t.rotation());
        if (!_trigger && _hasPhysicsBody) {
            const bool atOrigin = &t == _transform && collider->center == glm::vec3(0.0f);
            if (_colliders.size() == 1 && atOrigin) {
                _shape = _childShapes.back().get();
            } else {
                if (!_compound) _compound = std::make_unique<btCompoundShape>();
                // Children are added in collider order, which keeps child index and collider index
                // equal.
                static_cast<btCompoundShape&>(*_compound).addChildShape(toOwner * colliderWorld, _childShapes.back().get());
            }
        } else {
            _shape = _childShapes.back().get();
            _offset = toOwner * colliderWorld;
        }
    }
    // A body whose colliders are all triggers still moves; it just touches nothing.
    if (!_shape && !_compound) _compound = std::make_unique<btCompoundShape>();
    if (_compound) _shape = _compound.get();
    return ownerWorld;
}

void BodyRecord::Rescale(btDiscreteDynamicsWorld& world) {
    // Out of the broadphase and back in, as a new object would go: its pairs start afresh.
    RemoveFrom(world);
    const btTransform ownerWorld = BuildShape();
    _object->setCollisionShape(_shape);
    _object->setWorldTransform(ownerWorld * _offset);
    // With both placements equal, the jump is not read as a velocity.
    _object->setInterpolationWorldTransform(_object->getWorldTransform());
    // As a new object of this kind starts: mass from the new shape, awake, settings applied afresh.
    ApplyKind(_kind);
    _syncedMatrix = _transform->localToWorldMatrix();
    _syncedVersion = _transform->version();
}

// Takes nothing out of the world, so RemoveFrom has to come first. Members are destroyed in
// reverse order of declaration, so the rigid body goes before the shapes it points to.
BodyRecord::~BodyRecord() = default;

bool BodyRecord::IsCurrent() const {
    // _hasPhysicsBody remembers that a body was given, which tells a destroyed body from a static
    // collider that never had one.
    if (!_owner || (_hasPhysicsBody && !_physicsBody)) return false;
    for (size_t i = 0; i < _colliders.size(); ++i) {
        const Collider* collider = _colliders[i].Get();
        if (!collider || collider->isTrigger != _colliderTriggers[i]) return false;
    }
    return true;
}

Ref<Collider> BodyRecord::ColliderAt(int childIndex) const {
    if (_colliders.empty()) return nullptr;
    // An index that names no child means the shape is not a compound, or has no such child; the
    // first collider answers for it.
    if (childIndex < 0 || childIndex >= static_cast<int>(_colliders.size())) return _colliders.front();
    return _colliders[childIndex];
}

BodyRecord::Kind BodyRecord::WantedKind() const {
    const PhysicsBody* body = _physicsBody.Get();
    if (!_hasPhysicsBody || !body) return _hasPhysicsBody ? Kind::Kinematic : Kind::Static;
    // A trigger on a body is kinematic whatever the body says: it follows the transform and is not
    // simulated itself.
    return (_trigger || body->isKinematic) ? Kind::Kinematic : Kind::Dynamic;
}

void BodyRecord::AddTo(btDiscreteDynamicsWorld& world) {
    // Layer and matrix version are noted as the object enters, so SyncSettings can see when its
    // filtering is out of date.
    _layer = _owner->sceneObject().layer;
    _matrixVersion = Physics::layerMatrixVersion();
    // The group is one bit for the layer, so layer 3 gives 8, and the mask holds the layers it may
    // touch. The layer must be within 0 to 31.
    world.addRigidBody(_object.get(), static_cast<int>(1u << _layer),
                       static_cast<int>(Physics::LayerCollisionMask(_layer)));
    _inWorld = true;
}

void BodyRecord::RemoveFrom(btDiscreteDynamicsWorld& world) {
    if (!_inWorld) return;
    world.removeRigidBody(_object.get());
    _inWorld = false;
}

// The order matters: leave the world, change kind, apply settings, enter again. Bullet looks at
// the static and kinematic flags and at the gravity flag when a body is added, so they must be
// right by then. Each setting is compared with the copy last applied, and only changes reach
// Bullet.
void BodyRecord::SyncSettings(btDiscreteDynamicsWorld& world, float fixedDt, uint32_t matrixVersion) {
    const Kind wanted = WantedKind();
    const int layer = _owner->sceneObject().layer;
    // Filtering is decided when an object enters the broadphase, so a change re-enters it.
    const bool reenter = wanted != _kind || layer != _layer || matrixVersion != _matrixVersion;
    if (reenter) RemoveFrom(world);
    if (wanted != _kind) ApplyKind(wanted);
    if (PhysicsBody* body = _physicsBody.Get(); body && !_trigger) {
        if (body->mass != _mass) ApplyMass(body->mass);
        if (body->drag != _drag || body->angularDrag != _angularDrag) {
            _drag = body->drag;
            _angularDrag = body->angularDrag;
            _object->setDamping(BulletDamping(_drag, fixedDt), BulletDamping(_angularDrag, fixedDt));
        }
        if (static_cast<int>(body->useGravity) != _useGravity || reenter) {
            _useGravity = body->useGravity;
            int flags = _object->getFlags();
            // Without this flag Bullet would give the body world gravity again when it is added to
            // the world.
            flags = _useGravity ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY);
            _object->setFlags(flags);
            if (_kind == Kind::Dynamic) _object->setGravity(_useGravity ? world.getGravity() : btVector3(0, 0, 0));
        }
        // The cached constraints start equal to a body's defaults, so the flag makes sure the
        // first sync writes the factors.
        if (!_constraintsApplied || !(body->constraints == _constraints)) {
            _constraints = body->constraints;
            _constraintsApplied = true;
            const BodyConstraints& c = _constraints;
            // A factor of 0 cancels the effect of forces and impulses along that world axis, and 1
            // lets them through.
            _object->setLinearFactor(btVector3(c.freezePositionX ? 0 : 1, c.freezePositionY ? 0 : 1, c.freezePositionZ ? 0 : 1));
            _object->setAngularFactor(btVector3(c.freezeRotationX ? 0 : 1, c.freezeRotationY ? 0 : 1, c.freezeRotationZ ? 0 : 1));
        }
    }
    // Also covers the first sync and the one after Rescale, when nothing else need have changed.
    if (reenter || !_inWorld) AddTo(world);
}

void BodyRecord::ApplyKind(Kind kind) {
    _kind = kind;
    // Both bits are cleared first, so that no kind inherits the flag of the one before.
    int flags = _object->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    switch (kind) {
        case Kind::Dynamic:
            _object->setCollisionFlags(flags);
            _mass = -1.0f;
            if (const PhysicsBody* body = _physicsBody.Get()) ApplyMass(body->mass);
            // Forced, because a body that was kinematic carries DISABLE_DEACTIVATION, which
            // setActivationState would not replace.
            _object->forceActivationState(ACTIVE_TAG);
            _object->setDeactivationTime(0);
            // Matches neither false nor true, so the next SyncSettings sets gravity again.
            _useGravity = -1;
            break;
        case Kind::Kinematic:
            // A zero mass marks the object static, so the flags go on afterwards.
            _object->setMassProps(0, btVector3(0, 0, 0));
            _object->updateInertiaTensor();
            _object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            _object->setLinearVelocity(btVector3(0, 0, 0));
            _object->setAngularVelocity(btVector3(0, 0, 0));
            // Bullet derives a kinematic body's velocity from the gap between its two placements;
            // closing the gap starts it at rest.
            _object->setInterpolationWorldTransform(_object->getWorldTransform());
            // A kinematic body must not fall asleep, or it would stop following its transform.
            _object->forceActivationState(DISABLE_DEACTIVATION);
            break;
        case Kind::Static:
            _object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
            break;
    }
}

void BodyRecord::ApplyMass(float mass) {
    // Stored for other kinds too, so SyncSettings does not see a difference each time; ApplyKind
    // applies the mass once the body turns dynamic.
    _mass = mass;
    if (_kind != Kind::Dynamic) return;
    // Bullet takes a mass of zero for a static object, so a dynamic body keeps at least this much.
    const float m = std::max(mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    const bool empty = _compound && static_cast<btCompoundShape&>(*_compound).getNumChildShapes() == 0;
    // A solid ball has inertia 0.4 * m * r^2, which for r = 0.5 is 0.1 * m about each axis.
    if (empty) inertia = btVector3(0.1f, 0.1f, 0.1f) * m;  // a half-metre ball, for bodies with no solid shape
    else _shape->calculateLocalInertia(m, inertia);
    _object->setMassProps(m, inertia);
    _object->updateInertiaTensor();
}

btTransform BodyRecord::TargetTransform() const {
    return ToBt(_transform->position(), _transform->rotation()) * _offset;
}

BodyRecord::Push BodyRecord::PushTransform(btDiscreteDynamicsWorld& world) {
    // The version is the cheap test. A changed version may still come with an equal matrix, which
    // the comparison below catches, so the body is not woken for nothing.
    if (_transform->version() == _syncedVersion) return Push::Unchanged;
    const glm::mat4& matrix = _transform->localToWorldMatrix();
    _syncedVersion = _transform->version();
    if (matrix == _syncedMatrix) return Push::Unchanged;
    const glm::vec3 scale = _transform->lossyScale();
    // Smaller differences are taken as rounding and do not rebuild the shapes. On this return
    // _syncedMatrix stays old; Rescale brings it up to date.
    if (glm::any(glm::greaterThan(glm::abs(scale - _scale), glm::vec3(1e-5f)))) return Push::Rescaled;
    _syncedMatrix = matrix;
    const btTransform target = TargetTransform();
    _object->setWorldTransform(target);
    // Kinematic bodies keep their previous placement so Bullet derives their velocity.
    if (_kind != Kind::Kinematic) _object->setInterpolationWorldTransform(target);
    // A sleeping body that the scene moves has to wake, or it would hang in its new place.
    if (_kind == Kind::Dynamic) _object->activate(true);
    // Refits the broadphase bounds at once, so that overlaps are looked for at the new place.
    if (_inWorld) world.updateSingleAabb(_object.get());
    return Push::Moved;
}

void BodyRecord::ApplyRequests() {
    PhysicsBody* body = _physicsBody.Get();
    // Every request also asks for a wake, so without one there is nothing to hand over.
    if (!body || _trigger || !body->_wakeRequested) return;
    // Only a dynamic body uses the requests, but they are cleared below for a kinematic one too,
    // so that none wait to fire when it turns dynamic. A trigger record has already returned and
    // leaves them in the body.
    if (_kind == Kind::Dynamic) {
        btRigidBody& o = *_object;
        // Set velocities go first, since impulses add to the velocity at once and would be
        // overwritten. Velocity 2 with an impulse of 3 on mass 1.5 ends at 2 + 3 / 1.5 = 4.
        if (body->_setVelocity) o.setLinearVelocity(ToBt(*body->_setVelocity));
        if (body->_setAngularVelocity) o.setAngularVelocity(ToBt(*body->_setAngularVelocity));
        o.applyCentralForce(ToBt(body->_force));
        o.applyTorque(ToBt(body->_torque));
        o.applyCentralImpulse(ToBt(body->_impulse));
        o.applyTorqueImpulse(ToBt(body->_angularImpulse));
        if (body->_angularAcceleration != glm::vec3(0.0f)) {
            // I * alpha as a torque gives alpha whatever the inertia.
            o.applyTorque(o.getInvInertiaTensorWorld().inverse() * ToBt(body->_angularAcceleration));
        }
        // A velocity change ignores inertia. Setting a velocity does not apply the angular factor,
        // so it is multiplied in here to keep frozen axes still.
        if (body->_angularVelocityChange != glm::vec3(0.0f))
            o.setAngularVelocity(o.getAngularVelocity() + o.getAngularFactor() * ToBt(body->_angularVelocityChange));
        if (body->_wakeRequested) o.activate(true);
    }
    // Kinematic bodies ignore forces, as they feel nothing.
    body->_setVelocity.reset();
    body->_setAngularVelocity.reset();
    body->_force = body->_impulse = body->_torque = glm::vec3(0.0f);
    body->_angularImpulse = body->_angularAcceleration = body->_angularVelocityChange = glm::vec3(0.0f);
    body->_wakeRequested = false;
}

void BodyRecord::WriteBack() {
    // A sleeping body has not moved, so its transform and version stay untouched.
    if (_kind != Kind::Dynamic || !_object->isActive()) return;
    const btTransform& t = _object->getWorldTransform();
    // _offset needs no undoing: BuildShape leaves it as identity for a body that can be dynamic.
    _transform->SetPositionAndRotation(ToGlm(t.getOrigin()), glm::normalize(ToGlm(t.getRotation())));
    // Noted after the write, so the next PushTransform does not send the pose back and wake the
    // body.
    _syncedMatrix = _transform->localToWorldMatrix();
    _syncedVersion = _transform->version();
}

// Lets a new record go on with the motion of the one it replaces. A later switch to Dynamic keeps
// these velocities; a switch to Kinematic zeroes them.
void BodyRecord::TakeMotionFrom(BodyRecord& previous) {
    _object->setLinearVelocity(previous._object->getLinearVelocity());
    _object->setAngularVelocity(previous._object->getAngularVelocity());
}

glm::vec3 BodyRecord::LinearVelocity() const { return ToGlm(_object->getLinearVelocity()); }
glm::vec3 BodyRecord::AngularVelocity() const { return ToGlm(_object->getAngularVelocity()); }
void BodyRecord::Sleep() {
    // Cleared before sleeping, or the body would go on at its old speed when woken.
    _object->setLinearVelocity(btVector3(0, 0, 0));
    _object->setAngularVelocity(btVector3(0, 0, 0));
    _object->setActivationState(ISLAND_SLEEPING);
}

bool BodyRecord::IsSleeping() const { return _kind == Kind::Dynamic && _object->getActivationState() == ISLAND_SLEEPING; }

}  // namespace engine
