#pragma once
// Tweens of scene objects, each bound to its target by a checked handle: a tween whose
// object is destroyed ends quietly. Each tween lives in the tween system of its
// target's scene; Float and CreateSequence use the active scene.
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/tween/RotationStyle.h"
#include "platform/tween/TweenManager.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace engine {

class PhysicsBody2D;
class Transform;

class Tweens {
public:
    static TweenManager& Of(Scene& scene) { return scene.tweens(); }
    static TweenManager& Of(const Component& component) { return Of(component.sceneObject().scene()); }

    static Tween Move(Transform& transform, glm::vec3 end, float duration);
    static Tween MoveLocal(Transform& transform, glm::vec3 end, float duration);
    // Euler degrees in the transforms' z, x, y order.
    static Tween Rotate(Transform& transform, glm::vec3 endDegrees, float duration, RotationStyle mode = RotationStyle::Fast);
    static Tween RotateLocal(Transform& transform, glm::vec3 endDegrees, float duration,
                               RotationStyle mode = RotationStyle::Fast);
    static Tween RotateQuat(Transform& transform, glm::quat end, float duration);
    static Tween RotateLocalQuat(Transform& transform, glm::quat end, float duration);
    // The body's angle in degrees, unwrapped: an end of 1440 turns it four times.
    static Tween Rotate(PhysicsBody2D& body, float endDegrees, float duration);
    static Tween Scale(Transform& transform, glm::vec3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration) {
        return Scale(transform, glm::vec3(end), duration);
    }
    // From where the transform stands when the tween starts through `points` (world or local).
    static Tween Path(Transform& transform, std::span<const glm::vec3> points, float duration,
                        const PathOptions& options = {});
    static Tween PathLocal(Transform& transform, std::span<const glm::vec3> points, float duration,
                             const PathOptions& options = {});
    // Shakes the local rotation by up to `strength` degrees per axis, `vibrato` shakes per
    // second, back to rest at the end. randomness 0..180: from regular alternating shakes
    // (0) to each axis of each shake shrunk by a random share of its size (180). The
    // waypoints come from the seeded Random source, so a seeded run repeats.
    static Tween ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                                 float randomness = 90.0f, bool fadeOut = true);

    // A value of a component: getter(C&) -> T, setter(C&, T); T is float or a glm vector.
    // Ends with the component. UI alpha and colour, body angles and counters use this.
    template <class C, class T, class G, class S>
    static Tween Number(C& component, G getter, S setter, T end, float duration) {
        return Of(component).template To<C, T>(TweenTarget::Of(Ref<C>(&component), &component), getter, setter, end,
                                               duration);
    }
    // A plain number through getter() and setter(float); the lambdas must stay valid
    // until the tween ends (prefer Number when they reach into a component).
    template <class G, class S>
    static Tween Float(G getter, S setter, float end, float duration) {
        return Active().To<float>(getter, setter, end, duration);
    }
    static Sequence CreateSequence() { return Active().CreateSequence(); }

    // Every tween whose target is this component (a transform, an image...); returns how many.
    static int Kill(const Component& target, bool complete = false) {
        return Of(target).KillTarget(&target, complete);
    }

private:
    static TweenManager& Active();
    static inline std::vector<glm::vec3> _shakeScratch;  // reused: shakes allocate only their own waypoints
};

}  // namespace engine
