#pragma once
// A pointer image that follows the finger, for recording play videos on a
// device that shows no touches: a press tilts it and grows a press mark, a
// release straightens it and shrinks the mark. Switched on by
// GameConfig.Other.enableTheCursor; cursorAnimCoef scales every duration.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

#include <glm/glm.hpp>

namespace splashrun {
using namespace engine;

class Cursor final : public Component {
public:
    static constexpr float PRESS_SECONDS = 0.2f;    // press mark and tilt, times cursorAnimCoef
    static constexpr float RELEASE_SECONDS = 0.5f;  // press mark shrinking
    static constexpr float STRAIGHTEN_SECONDS = 0.2f;
    static constexpr float PRESSED_SCALE = 1.5f;
    static constexpr float PRESSED_TILT = 20.0f;    // degrees about z

    Ref<SceneObject> cursor;
    Ref<SceneObject> click;
    glm::vec3 fixPosOnFinger{0.0f};  // pixels from the finger to the pointer image

    static void Reflect(Reflector<Cursor>& r);

    bool inUse() const { return cursorInUse; }

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    // Replaces whatever press or release is still playing, so a held finger
    // never waits behind the tweens of earlier taps.
    void Animate(float clickScale, float clickSeconds, float tilt, float tiltSeconds);

    Sequence sequence;
    bool cursorInUse = false;
    float animSpeed = 1.0f;
};

}  // namespace splashrun
