#pragma once
// The fortune wheel screen: the wheel grows into view, then spins in two
// phases (one accelerating turn, then a long decelerating run) to the segment
// of an item that a drop has already chosen and granted, blocks the exit for
// the spin's length and celebrates at the end. It only animates.
//
// A drop grants only while the wheel IsIdle(): a press during a spin or
// while the wheel is still growing in does nothing. Closing the screen
// mid-spin ends the spin and its exit block, so the next opening starts clean.
#include "core/Singleton.h"
#include "core/ItemRef.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Sequence.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Button;
class Image;
class ParticleEffect;
class PhysicsBody2D;
}  // namespace engine

namespace splashrun {
using namespace engine;

class FortuneWheel : public Singleton<FortuneWheel> {
public:
    // Hidden: group at scale 0; Appearing: growing in; Idle: ready for a spin.
    enum class Phase { Hidden, Appearing, Idle, Spinning };

    Ref<Image> topSpinner;  // the pointer above the wheel
    Ref<Button> spinButton;
    Ref<Button> exitButton;
    Ref<SceneObject> headline;
    Ref<SceneObject> allFortuneWheel;  // the wheel group, scaled in when the screen opens
    Ref<ParticleEffect> wheelRoundsAppearence;
    Ref<ParticleEffect> congratulationsEffect;
    std::vector<ItemRef> objectsOneByOne;  // the segments' items, in segment order
    Ref<PhysicsBody2D> rbWheel;  // its angle in degrees, counter-clockwise
    float rotCoef = 1.0f;        // time factor of both spin phases
    glm::vec3 headLinePos{0.0f};         // local rest position of the title
    glm::vec3 headLineDefaultPos{0.0f};  // local start position of the title
    float firstRotTime = 1.0f;   // seconds, before rotCoef
    float rotToEndTime = 4.0f;   // seconds, before rotCoef
    int segmentDegree = 0;       // width of one segment, set at every spin

    static void Reflect(Reflector<FortuneWheel>& r);

    // The random drop's spin: to segment `indexDrop` of a wheel of as many
    // segments as the pool has items. False, and nothing moves, unless
    // CanSpin; the segment is clamped into the wheel.
    bool StartWheelRotation(int indexDrop, const std::vector<ItemRef>& allRandomItems);
    // The fixed-order drop's spin: to the first segment holding the item,
    // segment 0 when none does.
    bool StartWheelRotationRails(const ItemRef& findObject);
    bool SpinToSegment(int segment, int segmentCount);
    // Idle, with a wheel body and 1 to 360 segments: a drop may grant now.
    bool CanSpin(int segmentCount) const;
    int SegmentOf(const ItemRef& item) const;
    void FortuneWheelToDeffault();
    void BlockExitButton();
    void FinishRotationEffects();

    Phase phase() const { return _phase; }
    bool IsIdle() const;
    // The whole spin, seconds of scaled time.
    float SpinSeconds() const { return (firstRotTime + rotToEndTime) * rotCoef; }
    // The angle the running or last spin comes to rest at.
    float targetAngle() const { return _targetAngle; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void FortuneWheelAppearence();
    void ReadyToSpin();
    Routine ButtonActivationDelay();
    void SetSpinInteractable(bool interactable);
    void SetExitInteractable(bool interactable);

    Sequence seqHeadLine;
    Sequence seq;
    Sequence _spin;
    Phase _phase = Phase::Hidden;
    float _targetAngle = 0.0f;
};

}  // namespace splashrun
