/*
 * Feeds the object's position and the component's settings into a TrailGeometry each frame, which
 * keeps the points that a ribbon is later built from.
 */
#include "platform/render/Trail.h"

#include "platform/loop/Time.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(Trail);

void Trail::Reflect(Reflector<Trail>& r) {
    r.Field("time", &Trail::time);
    r.Field("minVertexDistance", &Trail::minVertexDistance);
    r.Field("startWidth", &Trail::startWidth);
    r.Field("endWidth", &Trail::endWidth);
    r.Field("startColor", &Trail::startColor);
    r.Field("endColor", &Trail::endColor);
    r.Field("emitting", &Trail::emitting);
    r.Field("texture", &Trail::texture);
    r.Handler("Clear", &Trail::Clear);
}

void Trail::OnCreate() {
    // The texture name is copied only here, so changing `texture` later does not reach the
    // material.
    _material.mainTextureName = texture;
    _material.transparent = true;
}

// A trail shown again starts from where its object is, not from where it was hidden.
void Trail::OnEnabled() { _geometry.Clear(); }

void Trail::OnAfterUpdate() {
    // Settings are copied before Update, which reads the lifetime, spacing and emitting flag;
    // edits made during play therefore count in the same frame.
    _geometry.time = time;
    _geometry.minVertexDistance = minVertexDistance;
    _geometry.startWidth = startWidth;
    _geometry.endWidth = endWidth;
    _geometry.startColor = startColor.ToVec4();
    _geometry.endColor = endColor.ToVec4();
    _geometry.emitting = emitting;
    // Called even when not emitting, so that old points still expire.
    _geometry.Update(transform().position(), Time::Seconds());
}

}  // namespace engine
