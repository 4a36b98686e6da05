#pragma once
// Decides when the tutorial hand may show and which gesture it shows: the
// tap on the start screen at once, the drag-to-aim once the player has run
// for TutorialSettings.repeatTime seconds without aiming, and nothing over a
// result screen, under the blackout or while the player stands between
// levels. Holding the pointer during a run is aiming, so it keeps the hand
// away however long the player sprays.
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

    static void Reflect(Reflector<TutorialStage>& r);

    enum class Moment { Hidden, StartScreen, Run };
    Moment CurrentMoment() const;

protected:
    void Update() override;
};

}  // namespace splashrun
