#pragma once
// One product of the shop: its picture and name from the item, its price
// from the buy button's GetPay binding, and, once owned, "OWNED" on the buy
// button and the WEAR control (or the WORN badge while the player wears it).
#include "core/ItemRef.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace splashrun {
using namespace engine;

class ProductTile final : public Component {
public:
    ItemRef item;
    Ref<Image> picture;
    Ref<Text> title;
    Ref<Button> buyButton;
    Ref<Text> priceLabel;
    Ref<SceneObject> priceTag;     // the coin and the price, shown while the item is for sale
    Ref<SceneObject> ownedLabel;   // shown on the buy button once the item is owned
    Ref<Button> wearButton;
    Ref<SceneObject> wornBadge;

    static void Reflect(Reflector<ProductTile>& r);

    void Wear();
    // The price the buy button pays (its GetPay argument); 0 when it has none.
    int Price() const;

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void Update() override;

private:
    void Redraw();
    int _seenInventory = -1;
    int _seenWardrobe = -1;
};

}  // namespace splashrun
