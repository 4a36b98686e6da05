/*
 * Turns Bullet's contact manifolds into enter and exit callbacks on components. Gather reads the
 * manifolds, merges them into one pair per two bodies and compares the sorted result with the
 * pairs that touched before; Dispatch then delivers the differences to both sides. Queued pairs
 * hold offsets into the point buffers, not the points, so Dispatch has to run before the next
 * Gather reuses those buffers.
 */
#include "platform/physics/ContactDispatcher.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace engine {

// Orders by a's key, then b's. Gather also uses it as an equality test: in sorted lists, two pairs
// match when neither is less.
bool ContactDispatcher::KeyLess(const Pair& x, const Pair& y) {
    return x.a.key != y.a.key ? x.a.key < y.a.key : x.b.key < y.b.key;
}

void ContactDispatcher::Gather(btDispatcher& dispatcher) {
    _current.clear();
    _rawPoints.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        auto* bodyA = static_cast<BodyRecord*>(manifold->getBody0()->getUserPointer());
        auto* bodyB = static_cast<BodyRecord*>(manifold->getBody1()->getUserPointer());
        if (!bodyA || !bodyB) continue;
        const bool trigger = bodyA->isTrigger() || bodyB->isTrigger();
        const bool dynamic = bodyA->kind() == BodyRecord::Kind::Dynamic || bodyB->kind() == BodyRecord::Kind::Dynamic;
        // Two bodies that are neither dynamic nor triggers have no event to report.
        if (!trigger && !dynamic) continue;

        Pair pair;
        pair.trigger = trigger;
        // Indexes _rawPoints for now; the merge below repoints it into _points.
        pair.firstPoint = static_cast<uint32_t>(_rawPoints.size());
        pair.pointCount = static_cast<uint32_t>(count);
        int childA = -1, childB = -1;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& p = manifold->getContactPoint(j);
            // A resting or arriving contact counts; one merely near (kept by Bullet a little longer) does not.
            if (p.getDistance() <= 0.0f || p.getAppliedImpulse() > 0.0f) pair.touching = true;
            // One manifold covers one child pair, so its first point names the children for all
            // its points.
            if (j == 0) {
                childA = p.m_index0;
                childB = p.m_index1;
            }
            // The normal on B points towards A, so normal and friction parts together give the
            // push on A; B received the opposite.
            const btVector3 impulse = p.m_normalWorldOnB * p.getAppliedImpulse() +
                                      p.m_lateralFrictionDir1 * p.m_appliedImpulseLateral1 +
                                      p.m_lateralFrictionDir2 * p.m_appliedImpulseLateral2;
            pair.impulseOnA += ToGlm(impulse);
            _rawPoints.push_back(ContactPoint{ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                                              ToGlm(p.m_normalWorldOnB), p.getDistance()});
        }
        pair.a = Side{bodyA->key(), bodyA->ColliderAt(childA), bodyA->physicsBodyRef()};
        pair.b = Side{bodyB->key(), bodyB->ColliderAt(childB), bodyB->physicsBodyRef()};
        pair.relativeVelocity = bodyA->velocityBeforeStep() - bodyB->velocityBeforeStep();
        // The smaller key always becomes side a, so a pair has the same identity whichever way
        // round Bullet lists it. Every signed value must flip with the swap: for keys 7 and 3 with
        // an impulse of (0, 5, 0) on body 7, a becomes body 3 with (0, -5, 0).
        if (pair.b.key < pair.a.key) {
            std::swap(pair.a, pair.b);
            pair.impulseOnA = -pair.impulseOnA;
            pair.relativeVelocity = -pair.relativeVelocity;
            for (uint32_t k = 0; k < pair.pointCount; ++k) _rawPoints[pair.firstPoint + k].normal *= -1.0f;
        }
        _current.push_back(pair);
    }
    // Sorting puts manifolds of the same two bodies side by side for the merge and allows the
    // single pass against _touching further down.
    std::sort(_current.begin(), _current.end(), KeyLess);

    // Compound bodies bring one manifold per child pair: merge them, their
    // points laid out pair by pair in this step's buffer.
    _previousPoints.swap(_points);
    _points.clear();
    // The offsets in these pairs refer to the buffer just swapped into _previousPoints. Pairs that
    // go on touching are replaced by fresh ones below, so the flag matters only for those that
    // exit.
    for (Pair& pair : _touching) pair.pointsOfLastStep = true;
    // Compacts _current in place; merged never passes i, so unread entries are not overwritten.
    // Manifolds of 2, 3 and 1 points, the first two sharing keys, become one pair at offset 0 with
    // 5 points and one at offset 5 with 1.
    size_t merged = 0;
    for (size_t i = 0; i < _current.size(); ++i) {
        const Pair& pair = _current[i];
        // Must be taken before the else branch, where `into` can be this very element and its
        // firstPoint is overwritten.
        const auto from = _rawPoints.begin() + pair.firstPoint;
        if (merged > 0 && !KeyLess(_current[merged - 1], pair)) {
            Pair& into = _current[merged - 1];
            // One touching child pair makes the whole pair touch. Impulses add up, while the
            // colliders and relative velocity stay those of the manifold that sorted first.
            into.touching = into.touching || pair.touching;
            into.impulseOnA += pair.impulseOnA;
            into.pointCount += pair.pointCount;
        } else {
            Pair& into = _current[merged++];
            into = pair;
            into.firstPoint = static_cast<uint32_t>(_points.size());
        }
        _points.insert(_points.end(), from, from + pair.pointCount);
    }
    _current.resize(merged);

    // A pair that touched keeps touching while Bullet keeps any point; that
    // hysteresis stops a resting body from entering and leaving every step.
    _next.clear();
    // Walks both sorted lists together. If _touching holds (1,2) and (1,5), and _current holds
    // (1,2) and a touching (3,4), then (1,2) stays, (1,5) exits and (3,4) enters.
    size_t old = 0;
    for (const Pair& pair : _current) {
        while (old < _touching.size() && KeyLess(_touching[old], pair)) _exited.push_back(_touching[old++]);
        const bool known = old < _touching.size() && !KeyLess(pair, _touching[old]);
        if (known) ++old;
        // A newcomer that is merely near is not remembered, so it can still enter on a later step.
        if (!known && !pair.touching) continue;
        if (!known) _entered.push_back(pair);
        _next.push_back(pair);
    }
    while (old < _touching.size()) _exited.push_back(_touching[old++]);
    // _next was filled in _current's order, so _touching stays sorted as the next walk requires.
    _touching.swap(_next);
}

void ContactDispatcher::Dispatch() {
    // Callbacks may make the world forget pairs: hand out from a list of our own.
    _delivering.clear();
    _delivering.swap(_entered);
    for (const Pair& pair : _delivering) {
        const Moment moment = pair.trigger ? Moment::TriggerEnter : Moment::CollisionEnter;
        // Both sides hear of the pair, each with itself as the receiver.
        Deliver(pair.a, pair.b, moment, pair, true);
        Deliver(pair.b, pair.a, moment, pair, false);
    }
    _delivering.clear();
    // Taken only after the enter callbacks, so a Forget made during them still removes its pairs
    // from _exited.
    _delivering.swap(_exited);
    for (const Pair& pair : _delivering) {
        // Triggers report entering only; their exits are dropped here.
        if (pair.trigger) continue;
        Deliver(pair.a, pair.b, Moment::CollisionExit, pair, true);
        Deliver(pair.b, pair.a, Moment::CollisionExit, pair, false);
    }
    _delivering.clear();
}

void ContactDispatcher::Forget(int key) {
    auto involves = [key](const Pair& p) { return p.a.key == key || p.b.key == key; };
    // remove_if keeps the order of the remaining pairs, which Gather's walk over _touching relies
    // on.
    _touching.erase(std::remove_if(_touching.begin(), _touching.end(), involves), _touching.end());
    _exited.erase(std::remove_if(_exited.begin(), _exited.end(), involves), _exited.end());
}

void ContactDispatcher::Deliver(const Side& self, const Side& other, Moment moment, const Pair& pair, bool selfIsA) {
    Collider* selfCollider = self.collider.Get();
    if (!selfCollider || !other.collider) return;

    // One object is reused for all deliveries so its contact vector keeps its capacity. A listener
    // that wants the data later must copy it, as the next delivery overwrites it.
    Collision& collision = _collision;
    if (moment != Moment::TriggerEnter) {
        Collider* otherCollider = other.collider.Get();
        collision.collider = otherCollider;
        collision.physicsBody = other.physicsBody;
        PhysicsBody* otherBody = other.physicsBody.Get();
        collision.sceneObject = otherBody ? &otherBody->sceneObject() : &otherCollider->sceneObject();
        // Impulse, velocity and normals are stored from a's point of view, so b receives them
        // negated.
        const float sign = selfIsA ? 1.0f : -1.0f;
        collision.impulse = pair.impulseOnA * sign;
        collision.relativeVelocity = pair.relativeVelocity * sign;
        // An exiting pair has no points in this step, so it shows those of the last step in which
        // it was present.
        const std::vector<ContactPoint>& points = pair.pointsOfLastStep ? _previousPoints : _points;
        const auto from = points.begin() + pair.firstPoint;
        collision.contacts.assign(from, from + pair.pointCount);
        for (ContactPoint& p : collision.contacts) p.normal *= sign;
    }

    // The collider's object hears it, and so does its body's object when that is another.
    SceneObject* targets[2] = {&selfCollider->sceneObject(), nullptr};
    if (PhysicsBody* body = self.physicsBody.Get(); body && &body->sceneObject() != targets[0]) targets[1] = &body->sceneObject();
    for (SceneObject* target : targets) {
        if (!target) continue;
        // The components are copied as Refs first, because a callback may add or remove components
        // while the loop runs.
        _listeners.clear();
        for (const auto& component : target->components()) _listeners.emplace_back(component.get());
        for (const Ref<Component>& listener : _listeners) {
            Component* component = listener.Get();
            if (!component) continue;
            // An earlier callback may have destroyed either side.
            Collider* otherCollider = other.collider.Get();
            if (!self.collider || !otherCollider) return;
            switch (moment) {
                case Moment::TriggerEnter: component->OnTriggerEntered(*otherCollider); break;
                case Moment::CollisionEnter: component->OnCollisionBegan(collision); break;
                case Moment::CollisionExit: component->OnCollisionEnded(collision); break;
            }
        }
    }
}

}  // namespace engine
