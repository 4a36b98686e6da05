/*
 * Builds tweens for transforms and physics bodies out of three parts: a checked handle to the
 * target, a getter for the start value and a setter for each step. A call goes to the tween
 * manager of the target's scene, which returns the Tween. World and local variants differ in the
 * getter and setter pair they pass, and both halves of a pair must use the same space.
 * ShakeRotation also fills a static scratch buffer that its calls share.
 */
#include "platform/tween/Tweens.h"

#include "platform/physics/PhysicsBody2D.h"
#include "platform/random/Random.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The transform's own address is the key, because Kill looks tweens up by the address of the
// component it is given.
TweenTarget Target(Transform& transform) { return TweenTarget::Of(Ref<Transform>(&transform), &transform); }

// A null orientation means the path does not turn its target, so the rotation is left as it
// stands.
void SetWorldPlacement(Transform& t, glm::vec3 position, const glm::quat* orientation) {
    if (orientation) t.SetPositionAndRotation(position, *orientation);
    else t.SetPosition(position);
}

void SetLocalPlacement(Transform& t, glm::vec3 position, const glm::quat* orientation) {
    t.SetLocalPosition(position);
    if (orientation) t.SetLocalRotation(*orientation);
}

}  // namespace

// For tweens that have no component to take a scene from. An active scene is a precondition.
TweenManager& Tweens::Active() {
    Scene* scene = Scene::Active();
    assert(scene && "tweens need an active scene");
    return Of(*scene);
}

// The end is a world position, since both lambdas work in world space; MoveLocal takes one in the
// parent's space.
Tween Tweens::Move(Transform& transform, glm::vec3 end, float duration) {
    return Of(transform).To<Transform, glm::vec3>(
        Target(transform), [](Transform& t) { return t.position(); },
        [](Transform& t, glm::vec3 v) { t.SetPosition(v); }, end, duration);
}

Tween Tweens::MoveLocal(Transform& transform, glm::vec3 end, float duration) {
    return Of(transform).To<Transform, glm::vec3>(
        Target(transform), [](Transform& t) { return t.localPosition(); },
        [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }, end, duration);
}

Tween Tweens::Rotate(Transform& transform, glm::vec3 endDegrees, float duration, RotationStyle mode) {
    // Here the three angles are tweened as plain numbers, so going from 0 to 720 passes through
    // 360 and makes two full turns. As quaternions 0 and 720 are the same orientation, so the
    // other path loses whole turns.
    if (mode == RotationStyle::FastBeyond360) {
        return Of(transform).To<Transform, glm::vec3>(
            Target(transform), [](Transform& t) { return t.eulerAngles(); },
            [](Transform& t, glm::vec3 v) { t.SetEulerAngles(v); }, endDegrees, duration);
    }
    return RotateQuat(transform, EulerToQuat(endDegrees), duration);
}

Tween Tweens::RotateLocal(Transform& transform, glm::vec3 endDegrees, float duration, RotationStyle mode) {
    // The same choice as in Rotate, but the angles are read and written relative to the parent.
    if (mode == RotationStyle::FastBeyond360) {
        return Of(transform).To<Transform, glm::vec3>(
            Target(transform), [](Transform& t) { return t.localEulerAngles(); },
            [](Transform& t, glm::vec3 v) { t.SetLocalEulerAngles(v); }, endDegrees, duration);
    }
    return RotateLocalQuat(transform, EulerToQuat(endDegrees), duration);
}

Tween Tweens::RotateQuat(Transform& transform, glm::quat end, float duration) {
    return Of(transform).ToRotation<Transform>(
        Target(transform), [](Transform& t) { return t.rotation(); },
        [](Transform& t, glm::quat q) { t.SetRotation(q); }, end, duration);
}

Tween Tweens::RotateLocalQuat(Transform& transform, glm::quat end, float duration) {
    return Of(transform).ToRotation<Transform>(
        Target(transform), [](Transform& t) { return t.localRotation(); },
        [](Transform& t, glm::quat q) { t.SetLocalRotation(q); }, end, duration);
}

// The key is the body, not its transform: Kill on the transform does not find this tween, Kill on
// the body does.
Tween Tweens::Rotate(PhysicsBody2D& body, float endDegrees, float duration) {
    return Number(
        body, [](PhysicsBody2D& b) { return b.rotation(); }, [](PhysicsBody2D& b, float a) { b.SetRotation(a); },
        endDegrees, duration);
}

Tween Tweens::Scale(Transform& transform, glm::vec3 end, float duration) {
    return Of(transform).To<Transform, glm::vec3>(
        Target(transform), [](Transform& t) { return t.localScale(); },
        [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); }, end, duration);
}

// The points are in world space, matching the getter and SetWorldPlacement.
Tween Tweens::Path(Transform& transform, std::span<const glm::vec3> points, float duration,
                     const PathOptions& options) {
    return Of(transform).ToPath<Transform>(
        Target(transform), [](Transform& t) { return t.position(); }, SetWorldPlacement, points, duration, options);
}

// The getter and SetLocalPlacement both use the parent's space, so the points must too.
Tween Tweens::PathLocal(Transform& transform, std::span<const glm::vec3> points, float duration,
                          const PathOptions& options) {
    return Of(transform).ToPath<Transform>(
        Target(transform), [](Transform& t) { return t.localPosition(); }, SetLocalPlacement, points, duration,
        options);
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                              float randomness, bool fadeOut) {
    // Alternating shakes, each scaled down by a random share of `randomness` and, when
    // fading, by how far the shake has come; the last waypoint is rest.
    int shakes = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    // The default randomness of 90 gives a spread of 0.5, so each random draw is halved before it
    // is taken off 1.
    float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    // The next call clears this same buffer, so its contents belong to the current call only.
    std::vector<glm::vec3>& offsets = _shakeScratch;
    offsets.clear();
    for (int i = 0; i < shakes - 1; ++i) {
        // With vibrato 10 and duration 0.5 there are 5 shakes: four offsets with fades 1, 0.75,
        // 0.5 and 0.25, then rest. At strength 10 and randomness 0 an axis gets 10, -7.5, 5, -2.5,
        // 0.
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes - 1) : 1.0f;
        float sign = i % 2 == 0 ? 1.0f : -1.0f;
        // Three separate draws let each axis shrink on its own; changing their number shifts every
        // later value of a seeded run.
        glm::vec3 jitter(1.0f - spread * Random::value(), 1.0f - spread * Random::value(),
                         1.0f - spread * Random::value());
        offsets.push_back(strength * jitter * (sign * fade));
    }
    offsets.push_back(glm::vec3(0.0f));
    return Of(transform).ToShake<Transform>(
        Target(transform), [](Transform& t) { return t.localRotation(); },
        [](Transform& t, glm::quat q) { t.SetLocalRotation(q); }, offsets, duration);
}

}  // namespace engine
