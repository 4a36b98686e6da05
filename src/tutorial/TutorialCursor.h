#pragma once
// The tutorial hand: loops one of seven gestures (tap, four swipes, a
// figure-eight and a side-to-side drag) with tweens of its local position
// and angles until the player touches the screen, then hides; once the
// player has idled TutorialSettings.repeatTime seconds the same gesture
// returns. Positions are the hand's local ones, in canvas units.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Image;
class Routine;
class Trail;
}  // namespace engine

namespace splashrun {
using namespace engine;


class TutorialCursor final : public Component {
public:
    static constexpr glm::vec3 HIDDEN_POSITION{0, -340, 0};
    static constexpr glm::vec3 DRAG_START{0, -330, 0};

    Ref<SceneObject> handCursor;
    std::vector<Ref<SceneObject>> arrows;
    Ref<Image> click;
    Ref<Trail> trailInfinitive;
    Ref<Trail> trailUpDown;
    std::vector<glm::vec3> infinitiveMotion;
    std::vector<glm::vec3> downMotion;
    std::vector<glm::vec3> upMotion;
    std::vector<glm::vec3> rightMotion;
    std::vector<glm::vec3> leftMotion;
    std::vector<glm::vec3> rightLeftMotion;
    bool isTutorialActive = false;
    int tutorialIndex = 0;
    bool deactivateTutorial = false;

    static void Reflect(Reflector<TutorialCursor>& r);

    void ClickTutorial();
    void DownSwipeTutorial();
    void MoveInfinitiveTutorial();
    void UpSwipeTutorial();
    void RightSwipeTutorial();
    void LeftSwipeTutorial();
    void MoveRightLeftTutorial();
    void RemoveTutorial();
    // Starts watching for idling, unless already watching.
    void RepeatTutorial();
    void ActivateTutorial();
    void DeactivateTutorial();

    // Shows step `number` of the table (0 to 6) at once; any other number shows nothing.
    void RunStep(int number);
    // Idling starts over: the hand waits a full repeat time from now.
    void ResetIdleTime() { _inputTimeCounter = 0.0f; }

    float inputTimeCounter() const { return _inputTimeCounter; }
    bool isWatching() const { return _watching; }

protected:
    void OnFirstFrame() override;
    void Update() override;
    void OnDisabled() override;

private:
    using Step = void (TutorialCursor::*)();
    static bool TutorialEnabled();
    static float RepeatTime();
    // The prologue of every step; false when the tutorial is switched off.
    bool BeginStep(int number);
    void SwipeTutorial(int number, const std::vector<glm::vec3>& motion, Step repeat);
    Routine WatchIdle();
    // A tween callback that calls `step` on this cursor while it lives.
    auto Call(Step step);

    void Click();
    void Cursor();
    void ClickMoveRepeat();
    void MoveDownRepeat();
    void MoveUpRepeat();
    void MoveRightRepeat();
    void MoveLeftRepeat();
    void ArrowsCondition(bool activeCondition);
    void SetHandVisible(bool visible);

    Sequence _sequence;
    float _inputTimeCounter = 0.0f;
    bool _watching = false;
};

}  // namespace splashrun
