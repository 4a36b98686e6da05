/*
 * Shows one item's picture, name and price, and switches its controls between for sale, owned and
 * worn. The fixed content is filled in once at creation. The state is polled each frame, but
 * Redraw touches the scene objects only when the change counter of PlayerInventory or Wardrobe
 * differs from the one last seen.
 */
#include "economy/ProductTile.h"

#include "core/ItemRefCodec.h"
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
    r.Field("priceTag", &ProductTile::priceTag);
    r.Field("ownedLabel", &ProductTile::ownedLabel);
    r.Field("wearButton", &ProductTile::wearButton);
    r.Field("wornBadge", &ProductTile::wornBadge);
    r.Handler("Wear", &ProductTile::Wear);
}

// Takes the first GetPay binding whose argument is an integer and skips the rest. Reading the
// button's own binding keeps the label in step with the amount passed on a click.
int ProductTile::Price() const {
    const Button* button = buyButton.Get();
    if (!button) return 0;
    for (const HandlerBinding& binding : button->onClick) {
        if (binding.handler != "GetPay") continue;
        if (const long long* price = std::get_if<long long>(&binding.argument)) return static_cast<int>(*price);
    }
    return 0;
}

void ProductTile::OnCreate() {
    const Item* shown = item.Get();
    // Without a resolvable item, the picture and texts keep their authored content.
    if (!shown) return;
    if (Image* image = picture.Get()) image->sprite = shown->picture;
    if (Text* text = title.Get()) text->text = shown->name;
    if (Text* price = priceLabel.Get()) price->text = std::to_string(Price());
}

void ProductTile::OnEnabled() {
    // The inventory counter starts at 0 and grows, so -1 cannot match it. Resetting this one value
    // is enough to force a redraw, because Redraw skips only when both counters match.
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
    // Worn requires owned, which leaves three states: price tag only; owned label with wear
    // button; owned label with badge. An item that loses its ownership also loses its badge, even
    // if Wardrobe still names it.
    const bool worn = owned && wardrobe && wardrobe->WornItemID() == id;
    if (SceneObject* tag = priceTag.Get()) tag->Activate(!owned);
    if (SceneObject* label = ownedLabel.Get()) label->Activate(owned);
    if (Button* wear = wearButton.Get()) wear->sceneObject().Activate(owned && !worn);
    if (SceneObject* badge = wornBadge.Get()) badge->Activate(worn);
}

void ProductTile::Wear() {
    if (Wardrobe* wardrobe = Singleton<Wardrobe>::Instance()) wardrobe->Wear(item);
}

}  // namespace splashrun
