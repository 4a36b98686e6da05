#pragma once
// The wheel screen's spin control: spends one earned spin and hands out its
// item in one store batch, so a spin is never spent without its item nor an
// item granted without its spin. The first spins of an install come from the
// designer's fixed order (RailsDrop), which goes on across launches; later
// ones from the random pool. Shows the spins left, keeps the control off
// without one, and names the item once the wheel has stopped.
#include "core/ItemRef.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace engine {
class FadeGroup;
class Text;
}  // namespace engine

namespace splashrun {
using namespace engine;

class RailsDrop;
class RandomItem;

class WheelSpinDrop final : public Component {
public:
    Ref<RailsDrop> railsDrop;
    Ref<RandomItem> randomDrop;
    Ref<Text> spinsLeft;        // "Spins left: N"
    Ref<FadeGroup> spinControl;  // not interactable while no spin is left
    Ref<Text> wonLabel;         // names the item once the wheel rests

    static void Reflect(Reflector<WheelSpinDrop>& r);

    // False, and nothing changes, without a spin left or while the wheel
    // cannot spin.
    bool SpinForItem();

    // The item of the last spin; none before the first.
    const ItemRef* lastWon() const { return _lastWon.name.empty() ? nullptr : &_lastWon; }
    // Counts the spins that came to rest, for watchers of the wheel.
    int spinsAtRest() const { return _spinsAtRest; }

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void Update() override;

private:
    void ShowCounts();

    ItemRef _lastWon;
    bool _waitingForRest = false;
    int _spinsAtRest = 0;
    int _welcomeStart = 0;  // the configured rails position of this launch
};

}  // namespace splashrun
