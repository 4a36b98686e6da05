#pragma once
// Decides when the tutorial hand may show and which gesture it shows: the
// tap on the start screen at once, the drag-to-aim once the player has run
// idleSeconds without aiming, and nothing over a result screen, under the
// blackout or while the player stands between levels. Holding the pointer
// during a run is aiming: it takes the hand away and starts the idle time
// over. The first enemies come within seconds, so a run waits less than
// the cursor's own repeat time.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace splashrun {
using namespace engine;

class TutorialCursor;

class TutorialStage final : public Component {
public:
    Ref<TutorialCursor> cursor;
    Ref<SceneObject> startScreen;  // the overlay that waits for the tap that starts the run
    Ref<Image> blackout;           // the result screens' panel; any alpha hides the hand
    int startStep = 0;             // the cursor's step on the start screen
    int runStep = 3;               // the cursor's step after idling in a run
    float idleSeconds = 1.5f;      // of a run without aiming before the hand shows

    static void Reflect(Reflector<TutorialStage>& r);

    enum class Moment { Hidden, StartScreen, Run };
    Moment CurrentMoment() const;

protected:
    void Update() override;

private:
    float _idle = 0.0f;
};

}  // namespace splashrun
