/*
 * Keeps a pointer image on the finger and plays a short tween on each press and release.
 * OnFirstFrame reads the settings from GameConfig once; with no config the cursor stays off.
 * Update moves the image each frame and hands press and release to Animate, which kills the
 * running sequence before starting the next.
 */
#include "tutorial/Cursor.h"

#include "core/GameConfig.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(Cursor);

void Cursor::Reflect(Reflector<Cursor>& r) {
    r.Field("cursor", &Cursor::cursor, {.required = true});
    r.Field("click", &Cursor::click, {.required = true});
    r.Field("fixPosOnFinger", &Cursor::fixPosOnFinger, {.unit = "px"});
}

void Cursor::OnFirstFrame() {
    if (const GameConfig* config = GameConfig::Instance()) {
        cursorInUse = config->Other.enableTheCursor;
        animSpeed = config->Other.cursorAnimCoef;
    }
    // Done also when the cursor is off, so images left active in the scene are hidden.
    if (SceneObject* image = cursor.Get()) image->Activate(cursorInUse);
    if (SceneObject* mark = click.Get()) mark->Activate(cursorInUse);
}

void Cursor::Update() {
    if (!cursorInUse) return;
    if (SceneObject* image = cursor.Get()) {
        const glm::vec2 finger = Input::mousePosition();
        image->transform().SetPosition(glm::vec3(finger, 0.0f) + fixPosOnFinger);
    }
    if (Input::ButtonPressed(0)) Animate(PRESSED_SCALE, PRESS_SECONDS, PRESSED_TILT, PRESS_SECONDS);
    // Tested after the press, so a tap that begins and ends in one frame finishes straightened,
    // with the mark at zero.
    if (Input::ButtonReleased(0)) Animate(0.0f, RELEASE_SECONDS, 0.0f, STRAIGHTEN_SECONDS);
}

void Cursor::Animate(float clickScale, float clickSeconds, float tilt, float tiltSeconds) {
    SceneObject* image = cursor.Get();
    SceneObject* mark = click.Get();
    sequence.Kill();
    // No time to animate in: show the end at once.
    if (animSpeed <= 0.0f) {
        if (mark) mark->transform().SetLocalScale(glm::vec3(clickScale));
        if (image) image->transform().SetEulerAngles({0.0f, 0.0f, tilt});
        return;
    }
    sequence = Tweens::CreateSequence();
    // Both tweens start at 0 and run side by side: with animSpeed 0.5 a release shrinks the mark
    // in 0.25 s and straightens the image in 0.1 s.
    if (mark) sequence.Insert(0.0f, Tweens::Scale(mark->transform(), clickScale, clickSeconds * animSpeed).WithEase(Ease::OutQuad));
    if (image) sequence.Insert(0.0f, Tweens::Rotate(image->transform(), {0.0f, 0.0f, tilt}, tiltSeconds * animSpeed));
}

}  // namespace splashrun
