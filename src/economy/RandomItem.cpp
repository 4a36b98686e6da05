/*
 * Draws an item from a weighted pool, grants it through PlayerInventory and reports it, for either
 * the wheel or a chest. Both entry points go through DrawAndGrant, which takes a position from
 * _bag and succeeds only once the item has been granted. The wheel version first asks whether a
 * spin is possible and afterwards starts the rotation to the drawn position.
 */
#include "economy/RandomItem.h"

#include "analytics/AnalyticsManager.h"
#include "economy/FortuneWheel.h"
#include "economy/PlayerInventory.h"
#include "platform/log/Log.h"
#include "core/ItemRefCodec.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(RandomItem);

void RandomItem::Reflect(Reflector<RandomItem>& r) {
    r.Field("items", &RandomItem::items);
    r.Field("eachItemProcentDrop", &RandomItem::eachItemProcentDrop);
    r.Handler("ItemsQuantityInit", &RandomItem::ItemsQuantityInit);
    r.Handler("GetItemFortuneWheel", &RandomItem::GetItemFortuneWheel);
    r.Handler("GetItemChest", &RandomItem::GetItemChest);
}

// Passes the same weights and pool size as DrawPosition, so filling and drawing work from the same
// pool.
void RandomItem::ItemsQuantityInit() { _bag.ItemsQuantityInit(eachItemProcentDrop, PoolSize()); }

std::optional<int> RandomItem::DrawPosition() { return _bag.DrawPosition(eachItemProcentDrop, PoolSize()); }

// Returns a position only for an item that was granted. When the grant fails, the drawn position
// is not handed back to _bag here.
std::optional<int> RandomItem::DrawAndGrant() {
    const std::optional<int> position = DrawPosition();
    if (!position) {
        Log::Error("RandomItem - the pool on \"{}\" draws nothing: it needs items and weights above 0",
                   sceneObject().name);
        return std::nullopt;
    }
    const ItemRef& item = items[static_cast<size_t>(*position)];
    PlayerInventory* inventory = Singleton<PlayerInventory>::Instance();
    if (!inventory || !inventory->SearchForItem(item.ID())) {
        Log::Error("RandomItem - \"{}\" is not in the catalogue: nothing was won", item.name);
        return std::nullopt;
    }
    return position;
}

const ItemRef* RandomItem::GetItemFortuneWheel() {
    FortuneWheel* wheel = Singleton<FortuneWheel>::Find();
    // Comes before the draw, because a refusal afterwards would use up a draw and grant an item
    // without any spin.
    if (!wheel || !wheel->CanSpin(PoolSize())) return nullptr;
    const std::optional<int> position = DrawAndGrant();
    if (!position) return nullptr;
    const ItemRef& item = items[static_cast<size_t>(*position)];
    // The position is an index into items, so the two must be passed together for the wheel to
    // show the item already granted.
    wheel->StartWheelRotation(*position, items);
    Report("FortuneWheel", item);
    // Points into items and stays valid only while that vector is not changed.
    return &item;
}

const ItemRef* RandomItem::GetItemChest() {
    const std::optional<int> position = DrawAndGrant();
    if (!position) return nullptr;
    const ItemRef& item = items[static_cast<size_t>(*position)];
    Report("Chest", item);
    return &item;
}

// Both analytics calls get the drop method and the item's ID as text. The log uses the asset's
// name, or the reference's file name if the asset cannot be resolved.
void RandomItem::Report(const char* dropMethod, const ItemRef& item) {
    const std::string id = std::to_string(item.ID());
    if (AnalyticsManager* analytics = Singleton<AnalyticsManager>::Instance()) {
        analytics->AddItemGA("Item", 1.0f, dropMethod, id);
        analytics->AddItemFA("Item", 1.0f, dropMethod, id);
    }
    const Item* asset = item.Get();
    WriteLog(dropMethod, asset ? asset->name : item.name);
}

void RandomItem::WriteLog(const std::string& dropMethod, const std::string& droppedItem) {
    Log::Info("RandomItem - {}, Item: {}", dropMethod, droppedItem);
}

}  // namespace splashrun
