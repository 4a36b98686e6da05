#pragma once
// The rectangle of a UI element, beside its Transform. The element is
// anchored to a region of its parent's rectangle (anchorMin..anchorMax, as
// fractions of the parent), sized by sizeDelta on top of that region, and
// placed so its pivot sits anchoredPosition away from the anchor reference
// point. Units are canvas units (the reference resolution); scale and
// rotation are the Transform's own.
//
// The layout pass (UiSystem) writes the Transform's local position from
// these values. Moving the Transform directly (a tween, a world position in
// screen pixels) is honoured: the next read or layout adopts the new place
// as the anchored position.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

#include <glm/glm.hpp>

#include <array>

namespace engine {

template <typename T> class Reflector;

class LayoutRect final : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};

    static void Reflect(Reflector<LayoutRect>& r);

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // The element's rectangle in its own local space (pivot at the origin),
    // as of the last layout.
    const UiRect& rect() const { return _rect; }
    // Screen-pixel corners, lower left then clockwise, as of the last layout.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    bool ContainsScreenPoint(glm::vec2 point) const;
    bool laidOut() const { return _laidOut; }

    // Places the element inside its parent's local rectangle.
    void Layout(const UiRect& parentRect);
    // A canvas root covers the whole canvas; its Transform is the canvas's.
    void LayoutAsCanvas(glm::vec2 canvasSize);

    // The pure layout math, for the pass and its tests.
    static glm::vec2 AnchorReference(const UiRect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                     glm::vec2 pivot);
    static glm::vec2 SizeIn(const UiRect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta);

private:
    // Adopts a Transform moved or reparented since the last layout.
    void SyncFromTransform() const;
    // The rectangle the anchors refer to now: the one of the last layout,
    // or the new parent's after a reparenting.
    UiRect CurrentParentRect() const;
    int ParentId() const;

    mutable glm::vec2 _anchoredPosition{0.0f};
    UiRect _rect;
    UiRect _parentRect;
    mutable glm::vec3 _writtenLocal{0.0f};
    mutable int _parentId = 0;
    bool _laidOut = false;
};

}  // namespace engine
