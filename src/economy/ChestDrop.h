#pragma once
// The single chest screen's open control: spends one earned chest and
// grants its item from the random pool in one store batch, then plays the
// opening. Shows the chests left, keeps the control off without one, and
// once the lid has swung open shows the picture and name of the item won.
#include "core/ItemRef.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace engine {
class FadeGroup;
class Image;
class Text;
}  // namespace engine

namespace splashrun {
using namespace engine;

class ChestOpen;
class RandomItem;

class ChestDrop final : public Component {
public:
    Ref<RandomItem> randomDrop;
    Ref<ChestOpen> chestOpen;
    Ref<Text> chestsLeft;        // "Chests left: N"
    Ref<FadeGroup> openControl;  // not interactable while no chest is left
    Ref<SceneObject> wonItem;    // the panel shown once the chest is open
    Ref<Image> wonPicture;
    Ref<Text> wonName;

    static void Reflect(Reflector<ChestDrop>& r);

    // False, and nothing changes, without a chest left or while the chest is
    // not closed.
    bool OpenForItem();

    const ItemRef* lastWon() const { return _lastWon.name.empty() ? nullptr : &_lastWon; }
    // Counts the chests whose item has been shown.
    int chestsShown() const { return _chestsShown; }

protected:
    void OnEnabled() override { Update(); }
    void Update() override;

private:
    ItemRef _lastWon;
    bool _revealPending = false;
    int _chestsShown = 0;
};

}  // namespace splashrun
