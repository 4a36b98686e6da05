#include "economy/ProductTile.h"

#include "economy/PlayerInventory.h"
#include "economy/Wardrobe.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ProductTile);

void ProductTile::Reflect(Reflector<ProductTile>& r) {
    r.Field("item", &ProductTile::item);
    r.Field("picture", &ProductTile::picture);
    r.Field("title", &ProductTile::title);
    r.Field("buyButton", &ProductTile::buyButton);
    r.Field("priceLabel", &ProductTile::priceLabel);
    r.Field("priceCoin", &ProductTile::priceCoin);
    r.Field("wearButton", &ProductTile::wearButton);
    r.Field("wornBadge", &ProductTile::wornBadge);
    r.Handler("Wear", &ProductTile::Wear);
}

int ProductTile::Price() const {
    const Button* button = buyButton.Get();
    if (!button) return 0;
    for (const HandlerBinding& binding : button->onClick) {
        if (binding.handler == "GetPay" && binding.argument.is_number_integer()) return binding.argument.get<int>();
    }
    return 0;
}

void ProductTile::OnCreate() {
    const Item* shown = item.Get();
    if (!shown) return;
    if (Image* image = picture.Get()) image->sprite = shown->picture;
    if (Text* text = title.Get()) text->text = shown->name;
}

void ProductTile::OnEnabled() {
    _seenInventory = -1;
    Redraw();
}

void ProductTile::Update() { Redraw(); }

void ProductTile::Redraw() {
    const PlayerInventory* inventory = Singleton<PlayerInventory>::Find();
    const Wardrobe* wardrobe = Singleton<Wardrobe>::Find();
    const int inventoryChanges = inventory ? inventory->changes() : 0;
    const int wardrobeChanges = wardrobe ? wardrobe->changes() : 0;
    if (inventoryChanges == _seenInventory && wardrobeChanges == _seenWardrobe) return;
    _seenInventory = inventoryChanges;
    _seenWardrobe = wardrobeChanges;
    const int id = item.ID();
    const bool owned = inventory && inventory->CheckAccessItemInf(id);
    const bool worn = owned && wardrobe && wardrobe->WornItemID() == id;
    if (Text* price = priceLabel.Get()) price->text = owned ? OWNED_TEXT : std::to_string(Price());
    if (SceneObject* coin = priceCoin.Get()) coin->Activate(!owned);
    if (Button* wear = wearButton.Get()) wear->sceneObject().Activate(owned && !worn);
    if (SceneObject* badge = wornBadge.Get()) badge->Activate(worn);
}

void ProductTile::Wear() {
    if (Wardrobe* wardrobe = Singleton<Wardrobe>::Instance()) wardrobe->Wear(item);
}

}  // namespace splashrun
