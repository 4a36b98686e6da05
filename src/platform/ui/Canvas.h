#pragma once
// The root of a screen-space UI tree. Its children are laid out in canvas
// units: the reference resolution scaled to the screen, blending the width
// and height ratios by matchWidthOrHeight (0 follows the width, 1 the
// height) in log space, so a screen twice as tall and equally wide with a
// match of 0.5 scales by sqrt 2. With scaleByShorterSide the shorter screen
// side spans the reference's shorter side instead, so portrait and landscape
// windows show the same size of buttons and text. A minimumSize keeps that
// many canvas units on screen: the scale drops further when the screen is
// too small in either direction for the screen's content (a tall shop on a
// landscape window). Canvases draw in sortOrder, lowest first.
// The layout owns a root canvas's Transform (mid-screen, scaled by the
// factor), so world positions below it are screen pixels; keep any parent
// of a canvas at the identity.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

template <typename T> class Reflector;

class Canvas final : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    bool scaleByShorterSide = true;
    glm::vec2 minimumSize{0.0f};  // canvas units; 0 on an axis asks nothing there
    int sortOrder = 0;

    static void Reflect(Reflector<Canvas>& r);

    // Pixels per canvas unit on a screen of `screen` pixels.
    float ScaleFactorFor(glm::vec2 screen) const;
    // The canvas's size in canvas units on that screen.
    glm::vec2 SizeFor(glm::vec2 screen) const { return screen / ScaleFactorFor(screen); }
    // True for a canvas with no canvas above it (nested canvases are plain elements).
    bool isRoot() const;
};

}  // namespace engine
