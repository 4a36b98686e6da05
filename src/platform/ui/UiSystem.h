#pragma once
// Runs the scene's UI. At the start of each frame, after the input feed: the
// layout pass, then the pointer: a press goes to the topmost graphic that
// catches the pointer and, through it, to the nearest Button at or above it;
// a release over the same button clicks it. Whether the pointer is over UI
// is kept for the game's aiming (UiHitTest). In the render stage it lays out
// again (Update may have moved things) and builds the draw list.
//
// Create it after the InputFeed: scene.GetSystem<InputFeed>();
// scene.GetSystem<UiSystem>(); it feeds input itself if it runs first.
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLayout.h"

#include <glm/glm.hpp>

#include <unordered_map>

#include <vector>

namespace engine {

class SceneObject;

class UiSystem final : public SceneSystem {
public:
    void BeginFrame(float unscaledDt) override;
    void Render() override { BuildDrawList(); }

    // Lays out and lists this frame's quads and text runs, back to front.
    const UiDrawList& BuildDrawList();
    const UiDrawList& drawList() const { return _drawList; }

    // As of this frame's start: the topmost graphic under the pointer that
    // catches it, or null.
    SceneObject* objectUnderPointer() const;
    bool pointerOverUi() const { return static_cast<bool>(_underPointer); }
    // The press now held (or released this frame) began over UI.
    bool pressBeganOverUi() const { return _pressBeganOverUi; }
    // The button pressed and still held, or null.
    Button* pressedButton() const { return _pressed.Get(); }

    // The topmost graphic catching the pointer at `point` (screen pixels).
    static Graphic* TopmostAt(const std::vector<UiElement>& elements, glm::vec2 point);

private:
    void HandlePointer(Graphic* hit);
    void AddGraphic(const UiElement& element, Color tint);

    UiDrawList _drawList;
    // Scratch of the current pass, emptied at its end; kept for its capacity.
    UiFrame _frame;
    std::unordered_map<const Graphic*, Color> _tints;
    Ref<Graphic> _underPointer;
    Ref<Button> _pressed;
    bool _pressBeganOverUi = false;
};

}  // namespace engine
