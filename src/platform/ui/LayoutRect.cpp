/*
 * Places a UI element inside its parent's rectangle and keeps its anchored position in step with
 * its transform. Layout writes the local position and remembers it; a later difference means that
 * something else moved the element, and SyncFromTransform turns the new place back into an
 * anchored position. Reads, writes and layout all sync first.
 */
#include "platform/ui/LayoutRect.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void LayoutRect::Reflect(Reflector<LayoutRect>& r) {
    r.Field("anchorMin", &LayoutRect::anchorMin);
    r.Field("anchorMax", &LayoutRect::anchorMax);
    r.Field("pivot", &LayoutRect::pivot);
    r.Field("anchoredPosition", &LayoutRect::_anchoredPosition);
    r.Field("sizeDelta", &LayoutRect::sizeDelta);
}
REGISTER_COMPONENT(LayoutRect);

// The point in the parent that the anchored position is measured from. A parent from -540 to 540
// with anchors 0 and 1 and pivot 0.5 gives 0, its middle.
glm::vec2 LayoutRect::AnchorReference(const UiRect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                         glm::vec2 pivot) {
    const glm::vec2 low = parentRect.min + anchorMin * parentRect.size;
    const glm::vec2 high = parentRect.min + anchorMax * parentRect.size;
    return glm::mix(low, high, pivot);
}

// With equal anchors sizeDelta is the size itself. With anchors 0 and 1 in a width of 1080, a
// sizeDelta of -40 gives 1040.
glm::vec2 LayoutRect::SizeIn(const UiRect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                glm::vec2 sizeDelta) {
    return (anchorMax - anchorMin) * parentRect.size + sizeDelta;
}

int LayoutRect::ParentId() const {
    const Transform* parent = transform().parent();
    return parent ? parent->GetInstanceID() : 0;
}

UiRect LayoutRect::CurrentParentRect() const {
    // The remembered rectangle holds only for the parent it was laid out in. After reparenting the
    // new parent's rectangle is used, or an empty one at the origin if it has none laid out yet.
    if (ParentId() == _parentId) return _parentRect;
    const Transform* parent = transform().parent();
    const LayoutRect* rect = parent ? parent->sceneObject().FindComponent<LayoutRect>() : nullptr;
    return rect && rect->laidOut() ? rect->rect() : UiRect{};
}

void LayoutRect::SyncFromTransform() const {
    if (!_laidOut) return;
    const glm::vec3 local = transform().localPosition();
    if (local == _writtenLocal && ParentId() == _parentId) return;
    // Moved by a tween or a world position, or reparented keeping its place:
    // the new place is the anchored position from now on.
    _anchoredPosition = glm::vec2(local) - AnchorReference(CurrentParentRect(), anchorMin, anchorMax, pivot);
    _writtenLocal = local;
}

glm::vec2 LayoutRect::anchoredPosition() const {
    SyncFromTransform();
    return _anchoredPosition;
}

void LayoutRect::SetAnchoredPosition(glm::vec2 position) {
    SyncFromTransform();
    _anchoredPosition = position;
    // Before the first layout there is no parent rectangle to measure from, so the value is just
    // stored until Layout applies it.
    if (!_laidOut) return;
    const glm::vec2 reference = AnchorReference(CurrentParentRect(), anchorMin, anchorMax, pivot);
    _writtenLocal = glm::vec3(reference + position, transform().localPosition().z);
    transform().SetLocalPosition(_writtenLocal);
}

void LayoutRect::Layout(const UiRect& parentRect) {
    // Must run before the parent rectangle and id below are replaced: an outside move is converted
    // against the old rectangle, and would otherwise be overwritten by the position written here.
    SyncFromTransform();
    const glm::vec2 size = SizeIn(parentRect, anchorMin, anchorMax, sizeDelta);
    // The rectangle is relative to the pivot: width 200 with pivot 0.25 runs from -50 to 150.
    _rect = UiRect{-pivot * size, size};
    _parentRect = parentRect;
    _parentId = ParentId();
    const glm::vec2 reference = AnchorReference(parentRect, anchorMin, anchorMax, pivot);
    const glm::vec3 local(reference + _anchoredPosition, transform().localPosition().z);
    if (local != transform().localPosition()) transform().SetLocalPosition(local);
    _writtenLocal = local;
    _laidOut = true;
}

// Does not move the transform but records where it stands. Place the canvas before this call, or
// the next sync takes the change for an outside move.
void LayoutRect::LayoutAsCanvas(glm::vec2 canvasSize) {
    anchorMin = anchorMax = glm::vec2(0.0f);
    pivot = glm::vec2(0.5f);
    sizeDelta = canvasSize;
    _anchoredPosition = canvasSize * 0.5f;
    _rect = UiRect{-0.5f * canvasSize, canvasSize};
    _parentRect = UiRect{};
    _parentId = ParentId();
    _writtenLocal = transform().localPosition();
    _laidOut = true;
}

std::array<glm::vec3, 4> LayoutRect::GetWorldCorners() const {
    const glm::mat4& m = transform().localToWorldMatrix();
    const glm::vec2 lo = _rect.min, hi = _rect.max();
    auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    // Bottom left, top left, top right, bottom right.
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

bool LayoutRect::ContainsScreenPoint(glm::vec2 point) const {
    if (!_laidOut) return false;
    const glm::mat4& m = transform().localToWorldMatrix();
    // Screen-space UI lies in a plane of constant depth; test at the element's own depth.
    const glm::vec4 local = glm::inverse(m) * glm::vec4(point, m[3].z, 1.0f);
    return _rect.Contains(glm::vec2(local));
}

}  // namespace engine
