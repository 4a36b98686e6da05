/*
 * Keeps a Bullet world in line with the registered bodies, colliders and joints, steps it and
 * answers ray casts. Registering only fills lists and sets flags; Sync later has Reassign turn
 * them into body records, pushes settings and transforms, and builds joints last, because
 * constraints refer to bodies. StepWorld then applies requests, steps Bullet, writes transforms
 * back, puts bodies behind the viewer to sleep and gathers contacts. Records are keyed by the
 * instance ID of the body or collider they stand for, so a rebuilt record can take over from the
 * old one.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/loop/Time.h"
#include "platform/physics/BroadphaseFilter.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/LayerRayCallback.h"
#include "platform/physics/Physics.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SleepBehind.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {
// Bullet casts need an end point; "unlimited" rays stop this far out (metres).
constexpr float MAX_RAY_LENGTH = 100000.0f;

// Compares addresses without reading through them and drops every match, so one call also clears a
// component registered twice.
template <typename T>
void EraseRegistration(std::vector<T>& list, const Component* component) {
    list.erase(std::remove_if(list.begin(), list.end(), [component](const T& r) { return r.component == component; }),
               list.end());
}
}  // namespace

// Bullet's world keeps plain pointers to the four parts passed to it, so the class declares it
// after them: built later, destroyed earlier.
PhysicsWorld::PhysicsWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())),
      _filter(std::make_unique<BroadphaseFilter>()) {
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    _world->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Static objects keep their bounds until we move them ourselves.
    _world->setForceUpdateAllAabbs(false);
}

// Constraints leave the world before the bodies they refer to, and bodies leave before Bullet's
// own parts are destroyed with the members. Components still registered lose their record pointer
// before the records are freed.
PhysicsWorld::~PhysicsWorld() {
    for (JointLink& link : _joints) {
        if (link.constraint) _world->removeConstraint(link.constraint.get());
    }
    _joints.clear();
    for (auto& body : _bodies) body->RemoveFrom(*_world);
    for (Registered& r : _rigidbodies) static_cast<PhysicsBody*>(r.component)->_body = nullptr;
    _bodies.clear();
}

// No record exists until the next Reassign, so the component's _body stays null until then.
void PhysicsWorld::Register(PhysicsBody& body) {
    _rigidbodies.push_back(Registered{&body, Ref<Component>(body), body.GetInstanceID()});
    _dirty = true;
}

void PhysicsWorld::Unregister(PhysicsBody& body) {
    // Cleared now because the record lives on until the next Reassign, and Teardown looks only at
    // bodies that are still registered.
    body._body = nullptr;
    EraseRegistration(_rigidbodies, &body);
    _dirty = true;
}

void PhysicsWorld::Register(Collider& collider) {
    _colliders.push_back(Registered{&collider, Ref<Component>(collider), collider.GetInstanceID()});
    _dirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    EraseRegistration(_colliders, &collider);
    _dirty = true;
}

void PhysicsWorld::Register(Joint& joint) {
    _joints.push_back(JointLink{&joint, Ref<Joint>(joint), nullptr});
    _jointsDirty = true;
}

void PhysicsWorld::Unregister(Joint& joint) {
    for (JointLink& link : _joints) {
        // Erasing the link frees the constraint, so Bullet has to let go of it first.
        if (link.joint == &joint && link.constraint) _world->removeConstraint(link.constraint.get());
    }
    _joints.erase(std::remove_if(_joints.begin(), _joints.end(), [&joint](const JointLink& l) { return l.joint == &joint; }),
                  _joints.end());
}

void PhysicsWorld::SetSleepBehind(SleepBehind* viewer) { _sleepBehind = viewer; }

void PhysicsWorld::ReleaseSleepBehind(const SleepBehind& viewer) {
    // A viewer that leaves after another has replaced it must not switch off its successor.
    if (_sleepBehind.Get() == &viewer) _sleepBehind = nullptr;
}

// Counts constraints that have been built; a joint still waiting for its other body is left out.
size_t PhysicsWorld::jointCount() const {
    return std::count_if(_joints.begin(), _joints.end(), [](const JointLink& l) { return l.constraint != nullptr; });
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) { _world->setGravity(ToBt(gravity)); }
glm::vec3 PhysicsWorld::gravity() const { return ToGlm(_world->getGravity()); }

BodyRecord* PhysicsWorld::BodyByKey(int key) const {
    auto it = _bodyByKey.find(key);
    return it == _bodyByKey.end() ? nullptr : it->second;
}

void PhysicsWorld::StepWorld(float fixedDt) {
    Sync();
    for (auto& body : _bodies) {
        body->ApplyRequests();
        // Placed after the requests and before Bullet moves anything, so it reads the state the
        // body takes into the step.
        if (body->kind() == BodyRecord::Kind::Dynamic) body->CaptureVelocity();
    }
    // While this is set, Sync returns at once and CastRay leaves the bounds alone, so code called
    // from inside the step cannot rebuild bodies Bullet is using.
    _stepping = true;
    // One step of exactly fixedDt: no substeps, no interpolation, the same result every run.
    _world->stepSimulation(fixedDt, 0);
    _stepping = false;
    for (BodyRecord* body : _writeOrder) body->WriteBack();
    if (const SleepBehind* viewer = _sleepBehind.Get(); viewer && viewer->IsEnabledInTree()) SleepBehindViewer(*viewer);
    _aabbsStale = true;
    _contacts.Gather(*_dispatcher);
}

void PhysicsWorld::SyncTransforms() { Sync(); }

void PhysicsWorld::Sync() {
    if (_stepping) return;
    for (auto& body : _bodies) {
        // A record that is out of date forces a Reassign before the loops below push anything into
        // it.
        if (!body->IsCurrent()) _dirty = true;
    }
    if (_dirty) Reassign();
    const uint32_t version = Physics::layerMatrixVersion();
    for (auto& body : _bodies) {
        body->SyncSettings(*_world, Time::StepSeconds(), version);
        // RemoveJointsOf also sets _jointsDirty, so the joints dropped here are rebuilt at the end
        // of this same Sync.
        if (body->PushTransform(*_world) == BodyRecord::Push::Rescaled) {
            // Only this body's shapes change; its joints are made again against the new ones.
            RemoveJointsOf(body->key());
            body->Rescale(*_world);
            body->SyncSettings(*_world, Time::StepSeconds(), version);
        }
    }
    for (JointLink& link : _joints) {
        if (!link.ref && link.constraint) {
            _world->removeConstraint(link.constraint.get());
            link.constraint.reset();
        }
    }
    if (_jointsDirty) BuildJoints();
}

// Works out which records the scene needs, then matches them by key with those that exist and
// keeps, replaces or removes each one. Solid colliders merge into the record of their body;
// triggers, and colliders without a registered body, get one each. Body 10 with solid colliders 11
// and 12 and trigger 13 gives record 10 holding 11 and 12, and record 13 holding the trigger.
void PhysicsWorld::Reassign() {
    _dirty = false;
    // The owner is the component that gives the key; the body is the one it is attached to, null
    // for a collider that stands alone.
    struct Desired {
        int key;
        Component* owner;
        PhysicsBody* body;
        std::vector<Collider*> colliders;
        bool trigger;
    };
    std::vector<Desired> desired;
    std::unordered_map<const PhysicsBody*, size_t> bodyIndex;
    for (const Registered& r : _rigidbodies) {
        if (!r.ref) continue;
        auto* body = static_cast<PhysicsBody*>(r.component);
        bodyIndex[body] = desired.size();
        desired.push_back(Desired{r.id, body, body, {}, false});
    }
    for (const Registered& r : _colliders) {
        if (!r.ref) continue;
        auto* collider = static_cast<Collider*>(r.component);
        PhysicsBody* body = collider->attachedPhysicsBody();
        // A body that is not registered has no entry here, so its colliders are treated as
        // standing alone.
        auto it = body ? bodyIndex.find(body) : bodyIndex.end();
        PhysicsBody* attached = it != bodyIndex.end() ? body : nullptr;
        if (collider->isTrigger || !attached) desired.push_back(Desired{r.id, collider, attached, {collider}, collider->isTrigger});
        else desired[it->second].colliders.push_back(collider);
    }
    std::unordered_map<int, size_t> desiredByKey;
    for (size_t i = 0; i < desired.size(); ++i) desiredByKey[desired[i].key] = i;

    auto create = [this](const Desired& d) {
        auto body = std::make_unique<BodyRecord>(d.key, *d.owner, d.body, d.colliders, d.trigger);
        // A trigger's record shares the body but must not become its _body, from which the
        // component reads velocity and sleep state.
        if (d.body && !d.trigger) d.body->_body = body.get();
        return body;
    };
    std::vector<bool> used(desired.size(), false);
    std::vector<std::unique_ptr<BodyRecord>> kept;
    for (auto& body : _bodies) {
        auto it = desiredByKey.find(body->key());
        if (it == desiredByKey.end()) {
            Teardown(*body, true);
            continue;
        }
        const Desired& d = desired[it->second];
        used[it->second] = true;
        std::vector<int> ids;
        // The IDs are compared in registration order, so a change of order rebuilds the record
        // just as a change of members does.
        for (const Collider* c : d.colliders) ids.push_back(c->GetInstanceID());
        if (body->IsCurrent() && body->isTrigger() == d.trigger && body->physicsBody() == d.body && body->colliderIds() == ids) {
            kept.push_back(std::move(body));
            continue;
        }
        auto fresh = create(d);
        // Motion is copied while the old record is still whole. The fresh record has already
        // claimed the component's _body, so Teardown leaves that pointer alone, and passing false
        // keeps the contact state held under this key.
        fresh->TakeMotionFrom(*body);
        Teardown(*body, false);
        kept.push_back(std::move(fresh));
    }
    for (size_t i = 0; i < desired.size(); ++i) {
        if (!used[i]) kept.push_back(create(desired[i]));
    }
    // Replaced records stay alive until this assignment frees them. The key map and the write
    // order hold raw pointers, so both are rebuilt before anything uses them.
    _bodies = std::move(kept);
    _bodyByKey.clear();
    for (auto& body : _bodies) _bodyByKey[body->key()] = body.get();
    RefreshWriteOrder();
    // Gives joints that were waiting for a body another try, along with those torn down above.
    _jointsDirty = true;
}

// Takes a record out of Bullet, joints first because their constraints refer to its object.
// Contacts are forgotten only when the key itself is going away.
void PhysicsWorld::Teardown(BodyRecord& body, bool leaving) {
    RemoveJointsOf(body.key());
    body.RemoveFrom(*_world);
    if (leaving) _contacts.Forget(body.key());
    // Only a still-registered body is known to be in memory.
    for (const Registered& r : _rigidbodies) {
        auto* physicsBody = static_cast<PhysicsBody*>(r.component);
        if (r.id == body.key() && physicsBody->_body == &body) physicsBody->_body = nullptr;
    }
}

// Only the constraint goes; the link stays in _joints so that BuildJoints can make it again.
void PhysicsWorld::RemoveJointsOf(int key) {
    for (JointLink& link : _joints) {
        if (link.constraint && (link.keyA == key || link.keyB == key)) {
            _world->removeConstraint(link.constraint.get());
            link.constraint.reset();
            _jointsDirty = true;
        }
    }
}

void PhysicsWorld::BuildJoints() {
    // A joint skipped below is not retried on every sync, only once a registration, Reassign or a
    // removed constraint sets the flag again.
    _jointsDirty = false;
    for (JointLink& link : _joints) {
        Joint* joint = link.ref.Get();
        if (!joint || link.constraint) continue;
        PhysicsBody* own = joint->FindComponent<PhysicsBody>();
        BodyRecord* a = own ? BodyByKey(own->GetInstanceID()) : nullptr;
        if (!a || a->isTrigger()) continue;
        BodyRecord* b = nullptr;
        // No connected body means the joint is fixed to the world; one that is set but has no
        // record yet means wait.
        if (PhysicsBody* connected = joint->connectedBody.Get()) {
            b = BodyByKey(connected->GetInstanceID());
            if (!b) continue;  // waits until the other body exists
        }
        link.constraint = joint->CreateConstraint(a->object(), b ? b->object() : btTypedConstraint::getFixedBody());
        link.keyA = a->key();
        link.keyB = b ? b->key() : 0;
        // Bullet's second argument turns off collisions between the linked bodies, hence the
        // negation.
        _world->addConstraint(link.constraint.get(), !joint->enableCollision);
    }
}

void PhysicsWorld::RefreshWriteOrder() {
    _writeOrder.clear();
    for (auto& body : _bodies) {
        if (body->hasPhysicsBody() && !body->isTrigger()) _writeOrder.push_back(body.get());
    }
    // Parents first, so a child's world placement is set against its parent's new one.
    std::stable_sort(_writeOrder.begin(), _writeOrder.end(),
                     [](const BodyRecord* x, const BodyRecord* y) { return x->depth() < y->depth(); });
}

void PhysicsWorld::SleepBehindViewer(const SleepBehind& viewer) {
    const Transform& eye = viewer.transform();
    const btVector3 origin = ToBt(eye.position());
    const btVector3 forward = ToBt(eye.forward());
    // With a distance of 5, a body 7 metres behind projects to -7 and is past the limit of -5,
    // while one 3 metres behind is not.
    const btScalar limit = -viewer.distance;
    auto awake = [](BodyRecord& body) { return body.kind() == BodyRecord::Kind::Dynamic && body.object().isActive(); };
    auto behind = [&](BodyRecord& body) { return (body.object().getWorldTransform().getOrigin() - origin).dot(forward) < limit; };
    // After the step each moving body's island tag names its island, below the object count.
    _islandStaysAwake.assign(static_cast<size_t>(_world->getNumCollisionObjects()), 0);
    for (BodyRecord* body : _writeOrder) {
        const int island = body->object().getIslandTag();
        if (awake(*body) && island >= 0 && !behind(*body)) _islandStaysAwake[static_cast<size_t>(island)] = 1;
    }
    // Needs a second pass, because a body late in the list can keep awake an island whose other
    // members came earlier.
    for (BodyRecord* body : _writeOrder) {
        const int island = body->object().getIslandTag();
        if (awake(*body) && island >= 0 && !_islandStaysAwake[static_cast<size_t>(island)]) body->Sleep();
    }
}

bool PhysicsWorld::CastRay(const Ray& ray, float maxDistance, RayHit& hit, int layerMask, bool hitTriggers) {
    const float directionLength = glm::length(ray.direction);
    // Written as a negated test so that a NaN distance is refused too; hit is left untouched on
    // any miss.
    if (directionLength <= 0.0f || !(maxDistance > 0.0f)) return false;
    // New and removed colliders count at once; moved ones from the next step
    // (or SyncTransforms), which keeps a cast from walking every body.
    if (_dirty || _jointsDirty) Sync();
    if (_aabbsStale && !_stepping) {
        // The step leaves moved bodies' bounds where they started it.
        _world->updateAabbs();
        _aabbsStale = false;
    }
    const float length = std::min(maxDistance, MAX_RAY_LENGTH);
    const btVector3 from = ToBt(ray.origin);
    // Normalising makes length a true distance: direction (0, 0, 2) with a maximum of 10 ends 10
    // metres away, not 20.
    const btVector3 to = ToBt(ray.origin + ray.direction / directionLength * length);
    LayerRayCallback callback(from, to, layerMask, hitTriggers);
    _world->rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    // Relies on each object in this world carrying its BodyRecord as user pointer.
    const auto* body = static_cast<const BodyRecord*>(callback.m_collisionObject->getUserPointer());
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    // The fraction runs along the shortened ray: 0.25 of a 10 metre cast is 2.5 metres.
    hit.distance = callback.m_closestHitFraction * length;
    hit.collider = body->ColliderAt(callback.childIndex);
    hit.physicsBody = body->physicsBodyRef();
    PhysicsBody* physicsBody = hit.physicsBody.Get();
    Collider* collider = hit.collider.Get();
    // A hit on a child collider reports the object that holds the body; without a body, the
    // collider's own object.
    hit.sceneObject = physicsBody ? &physicsBody->sceneObject() : collider ? &collider->sceneObject() : nullptr;
    return true;
}

}  // namespace engine
