#pragma once
// Runs the scene's UI in two places of the frame. In the input stage, the
// pointer: a press goes to the topmost graphic that catches the pointer and,
// through it, to the nearest Button at or above it; a release over the same
// button clicks it. Whether the pointer is over UI is kept for the game's
// aiming (UiHitTest). In the UI layout stage, only in frames that draw: one
// layout pass, which builds the draw list and is what the next frame's
// pointer is tested against, so a tap lands on what was on screen. When the
// previous frame drew nothing, the pointer lays the UI out itself; either
// way the UI is laid out once a frame. A particle effect on a canvas is drawn
// here, among the graphics, in canvas units (or screen pixels for one
// simulated in world space), and not in the 3D scene.
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLayout.h"

#include <glm/glm.hpp>

#include <functional>
#include <unordered_map>

#include <vector>

namespace engine {

class LayoutRect;
class Scene;
class SceneObject;

class UiSystem final {
public:
    explicit UiSystem(Scene& scene) : _scene(scene) {}
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The input stage, after the frame's input is applied.
    void HandlePointer();
    // The UI layout stage: lays out and lists this frame's quads and text
    // runs, back to front.
    const UiDrawList& LayOut();
    const UiDrawList& drawList() const { return _drawList; }

    // As of this frame's start: the topmost graphic under the pointer that
    // catches it, or null.
    SceneObject* objectUnderPointer() const;
    bool pointerOverUi() const { return static_cast<bool>(_underPointer); }
    // The press now held (or released this frame) began over UI.
    bool pressBeganOverUi() const { return _pressBeganOverUi; }
    // The button pressed and still held, or null.
    Button* pressedButton() const { return _pressed.Get(); }

    // Told of every button the pointer clicks, before the button's handlers
    // run (the tap's sound).
    void AddClickListener(std::function<void()> listener) { _clickListeners.push_back(std::move(listener)); }

    // The topmost graphic catching the pointer at `point` (screen pixels).
    static Graphic* TopmostAt(const std::vector<UiElement>& elements, glm::vec2 point);

private:
    // A graphic that caught the pointer in the last layout, in draw order.
    struct Target {
        Ref<Graphic> graphic;
        Ref<LayoutRect> rect;
    };
    Graphic* TopmostTarget(glm::vec2 point) const;
    void HandlePress(Graphic* hit);
    void AddGraphic(const UiElement& element, Color tint);
    void AddParticles(const UiParticles& particles);
    void AddTrail(const UiTrail& trail);

    Scene& _scene;
    UiDrawList _drawList;
    std::vector<Target> _targets;
    std::vector<std::function<void()>> _clickListeners;
    bool _targetsFromLayout = false;  // laid out by the layout stage since the last pointer pass
    // Scratch of the current pass, emptied at its end; kept for its capacity.
    UiFrame _frame;
    std::unordered_map<const Graphic*, Color> _tints;
    Ref<Graphic> _underPointer;
    Ref<Button> _pressed;
    bool _pressBeganOverUi = false;
};

}  // namespace engine
