#pragma once
// On the player: wears what the Wardrobe says, in every level. The item's
// look recolours the body by shade and hangs its accessory mesh on its bone (a
// hat in place of the runner's cap); taking it off brings back the colours the
// player was authored with.
#include "gameplay/HumanoidLook.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace splashrun {
using namespace engine;

struct Item;

class PlayerOutfit final : public Component {
public:
    static constexpr const char* ACCESSORY_NAME = "Accessory";

    static void Reflect(Reflector<PlayerOutfit>& r);

    // The accessory worn now; none when nothing is.
    SceneObject* accessory() const { return _accessory.Get(); }

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Dress(const Item* item);

    HumanoidLook _authored;
    Ref<SceneObject> _accessory;
    int _seenWardrobe = -1;
};

}  // namespace splashrun
