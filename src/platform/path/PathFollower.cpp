/*
 * Moves its object along a LevelPath: Update advances and clamps the distance, and Place writes
 * the matching position, and the rotation if wanted, to the transform. The end of an open path is
 * reported once, to the bound handlers and then the callback, until Restart or SetPath clears the
 * flag. Without a path the object stays where it is.
 */
#include "platform/path/PathFollower.h"

#include "platform/loop/Time.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(PathFollower);

void PathFollower::Reflect(Reflector<PathFollower>& r) {
    r.Field("followSpeed", &PathFollower::followSpeed, {.unit = "path units/s"});
    r.Field("path", &PathFollower::path);
    r.Field("distance", &PathFollower::distance, {.unit = "path units"});
    r.Field("orientAlongPath", &PathFollower::orientAlongPath);
    r.Field("onEndOfPath", &PathFollower::onEndOfPath);
    r.Handler("Restart", &PathFollower::Restart);
}

void PathFollower::Restart() {
    distance = 0.0f;
    _endReported = false;
    Place();
}

void PathFollower::SetPath(LevelPath* newPath) {
    path = newPath;
    _endReported = false;
    // The distance is kept, so the object continues equally far along the new path; Restart goes
    // back to 0.
    Place();
}

void PathFollower::OnFirstFrame() { Place(); }

void PathFollower::Update() {
    LevelPath* target = path.Get();
    if (!target) return;
    distance += followSpeed * Time::FrameSeconds();
    const float length = target->length();
    const bool open = !target->closed;
    distance = target->spline().ClampDistance(distance);
    Place();
    // The length check keeps a path of no extent from reporting its end at distance 0.
    if (open && length > 0.0f && distance >= length && !_endReported) {
        // Set before the handlers run, so one that calls Restart leaves the flag cleared and the
        // next arrival is reported too.
        _endReported = true;
        for (const HandlerBinding& binding : onEndOfPath) binding.Invoke();
        if (endOfPathCallback) endOfPathCallback();
    }
}

void PathFollower::Place() {
    const LevelPath* target = path.Get();
    if (!target) return;
    if (orientAlongPath) {
        transform().SetPositionAndRotation(target->GetPointAtDistance(distance),
                                           target->GetRotationAtDistance(distance));
    } else {
        transform().SetPosition(target->GetPointAtDistance(distance));
    }
}

}  // namespace engine
