/*
 * Hands out configured items in a fixed order, granting each through PlayerInventory. A drop reads
 * the shared position with CurrentPosition, grants the item there, starts the wheel if it is a
 * wheel drop, reports it and then advances. The position lives in GameConfig and allRailsDropIndex
 * is a copy refreshed at each drop, so Advance must follow CurrentPosition within the same drop.
 */
#include "economy/RailsDrop.h"

#include "analytics/AnalyticsManager.h"
#include "core/GameConfig.h"
#include "economy/FortuneWheel.h"
#include "economy/PlayerInventory.h"
#include "platform/log/Log.h"
#include "core/ItemRefCodec.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(RailsDrop);

void RailsDrop::Reflect(Reflector<RailsDrop>& r) {
    r.Field("allRailsDropObjects", &RailsDrop::allRailsDropObjects);
    r.Field("allRailsDropIndex", &RailsDrop::allRailsDropIndex);
    r.Handler("RailsDropInit", &RailsDrop::RailsDropInit);
    r.Handler("GetItemRailFortuneWheel", &RailsDrop::GetItemRailFortuneWheel);
    r.Handler("GetItemRailChest", &RailsDrop::GetItemRailChest);
}

void RailsDrop::RailsDropInit() {
    const GameConfig* config = GameConfig::Instance();
    if (!config) return;
    allRailsDropObjects = config->RailsDropSettings.railsDropObjects;
    allRailsDropIndex = config->RailsDropSettings.railsDropIndex;
}

std::optional<int> RailsDrop::CurrentPosition() {
    GameConfig* config = GameConfig::Instance();
    const int count = static_cast<int>(allRailsDropObjects.size());
    // The empty check also protects the modulo below from dividing by zero.
    if (!config || count == 0) {
        Log::Error("RailsDrop - the fixed drop order is empty: nothing to hand out");
        return std::nullopt;
    }
    // A reference, so a wrapped position is written back to the configuration and the warning is
    // not repeated at the next drop.
    int& shared = config->RailsDropSettings.railsDropIndex;
    if (shared < 0 || shared >= count) {
        // C++ remainders keep the sign of the dividend, hence the added count: in an order of 5,
        // -1 becomes 4 and 7 becomes 2.
        const int wrapped = ((shared % count) + count) % count;
        Log::Warning("RailsDrop - railsDropIndex {} is outside the order of {} items; using {}", shared, count, wrapped);
        shared = wrapped;
    }
    allRailsDropIndex = shared;
    return allRailsDropIndex;
}

// On failure this has already advanced, so callers just return; a second Advance would skip an
// item.
bool RailsDrop::Grant(const ItemRef& item) {
    PlayerInventory* inventory = Singleton<PlayerInventory>::Instance();
    if (inventory && inventory->SearchForItem(item.ID())) return true;
    Log::Error("RailsDrop - \"{}\" is not in the catalogue: nothing was won", item.name);
    // Moved past all the same: a broken entry must not block the order.
    Advance();
    return false;
}

const ItemRef* RailsDrop::GetItemRailFortuneWheel() {
    FortuneWheel* wheel = Singleton<FortuneWheel>::Find();
    // Tested before the position is read or anything is granted, so a wheel that cannot spin
    // leaves the order and the inventory untouched.
    if (!wheel || !wheel->CanSpin(static_cast<int>(wheel->objectsOneByOne.size()))) return nullptr;
    const std::optional<int> position = CurrentPosition();
    if (!position) return nullptr;
    const ItemRef& item = allRailsDropObjects[static_cast<size_t>(*position)];
    if (!Grant(item)) return nullptr;
    wheel->StartWheelRotationRails(item);
    Report("FortuneWheel", item);
    Advance();
    // Points into allRailsDropObjects, so it is valid only until that list is replaced, as
    // RailsDropInit does.
    return &item;
}

const ItemRef* RailsDrop::GetItemRailChest() {
    const std::optional<int> position = CurrentPosition();
    if (!position) return nullptr;
    const ItemRef& item = allRailsDropObjects[static_cast<size_t>(*position)];
    if (!Grant(item)) return nullptr;
    Report("Chest", item);
    Advance();
    return &item;
}

void RailsDrop::Advance() {
    GameConfig* config = GameConfig::Instance();
    const int last = static_cast<int>(allRailsDropObjects.size()) - 1;
    // An order of 3 runs 0, 1, 2, 0. The new value goes to the configuration too, where the next
    // drop of any RailsDrop reads it.
    allRailsDropIndex = allRailsDropIndex < last ? allRailsDropIndex + 1 : 0;
    if (config) config->RailsDropSettings.railsDropIndex = allRailsDropIndex;
}

void RailsDrop::Report(const char* dropMethod, const ItemRef& item) {
    const std::string id = std::to_string(item.ID());
    if (AnalyticsManager* analytics = Singleton<AnalyticsManager>::Instance()) {
        analytics->AddItemGA("Item", 1.0f, "RailsDrop", id);
        analytics->AddItemFA("Item", 1.0f, "RailsDrop", id);
    }
    const Item* asset = item.Get();
    // Prefers the asset's own name and falls back to the reference's file name when the asset
    // cannot be resolved.
    WriteLog(dropMethod, asset ? asset->name : item.name);
}

void RailsDrop::WriteLog(const std::string& dropMethod, const std::string& droppedItem) {
    Log::Info("RailsDrop - {}, Item: {}", dropMethod, droppedItem);
}

}  // namespace splashrun
