#pragma once

namespace engine {

// What the game's pointer code asks the UI, for the active scene: a press
// that lands on a button or any other graphic catching the pointer belongs
// to the UI, so aiming skips it:
//   if (Input::ButtonPressed(0) && !UiHitTest::IsPointerOverUi()) StartAiming();
//   if (Input::ButtonHeld(0) && !UiHitTest::IsPressOverUi()) KeepAiming();
class SceneObject;

class UiHitTest {
public:
    // The pointer is over a graphic that catches it, as of this frame's start.
    static bool IsPointerOverUi();
    // The press now held (or released this frame) began over such a graphic.
    static bool IsPressOverUi();
    static SceneObject* ObjectUnderPointer();
};

}  // namespace engine
