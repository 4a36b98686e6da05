/*
 * Restores which catalogue slots are owned from the preference store and hands the result to
 * PlayerInventory. The catalogue, the two key lists and itemAccess are parallel vectors indexed by
 * slot, so ItemStorageInit must size them before other methods index them. At creation
 * CheckAccessInf first rewrites the store to match the current catalogue, and GetAccessInf then
 * loads what it wrote. After that, single-slot changes go through SetAccess into memory and store,
 * while the whole-catalogue operations also refresh the inventory view.
 */
#include "economy/ItemStorage.h"

#include "core/ItemRefCodec.h"
#include "economy/PlayerInventory.h"
#include "platform/devtools/DeveloperMode.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

#include <fmt/format.h>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ItemStorage);

namespace {

// Slot 2 gives "Slot 2" here and "SlotID 2" below. Changing either format would leave ownership
// already saved under the old keys unread.
std::string AccessKey(size_t slot) { return fmt::format(ItemStorage::ACCESS_KEY_FORMAT, slot); }
std::string IdKey(size_t slot) { return fmt::format(ItemStorage::ID_KEY_FORMAT, slot); }

// A slot as the last launch left it in the store.
struct StoredSlot {
    // An empty catalogue entry is stored with ID 0, so an ID of 0 cannot by itself tell a stored
    // slot from one that was never written.
    bool hasId = false;
    int id = 0;
    int access = 0;
};

}  // namespace

void ItemStorage::Reflect(Reflector<ItemStorage>& r) {
    r.Field("allItems", &ItemStorage::allItems);
    r.Field("safeSlotsCondition", &ItemStorage::safeSlotsCondition);
    r.Field("safeSlotsID", &ItemStorage::safeSlotsID);
    r.Field("itemAccess", &ItemStorage::itemAccess);
    // The explicit template arguments choose between the overloads by slot index and by item,
    // which share one handler name.
    r.Handler<ItemStorage, int>("GetAccessToItem", &ItemStorage::GetAccessToItem);
    r.Handler<ItemStorage, const ItemRef&>("GetAccessToItem", &ItemStorage::GetAccessToItem);
    r.Handler<ItemStorage, int>("DeniedAccessToItem", &ItemStorage::DeniedAccessToItem);
    r.Handler<ItemStorage, const ItemRef&>("DeniedAccessToItem", &ItemStorage::DeniedAccessToItem);
    r.Handler("GetAccessToAllItems", &ItemStorage::GetAccessToAllItems);
    r.Handler("DeniedAccessToAllItems", &ItemStorage::DeniedAccessToAllItems);
    r.Handler("ClearAllSafeSlots", &ItemStorage::ClearAllSafeSlots);
}

void ItemStorage::OnCreate() {
    ItemStorageInit();
    {
        // The first launch writes two keys per slot: one commit, not 2n.
        Preferences::Batch batch;
        // The order matters: CheckAccessInf moves access values between keys, and GetAccessInf
        // reads those same keys back. It also relies on reads inside the batch seeing the batch's
        // own writes.
        CheckAccessInf();
        GetAccessInf();
    }
    if (PlayerInventory* inventory = Singleton<PlayerInventory>::Instance()) {
        // The inventory pairs IDs and owned flags by slot index, so it needs both lists from the
        // same catalogue.
        inventory->FillTheInventory(allItems);
        inventory->DefineAccess(itemAccess);
    }
}

void ItemStorage::Update() {
    if (DeveloperMode::KeysEnabled() && Input::ButtonPressed(1)) {
        Log::Info("ItemStorage - the right mouse button denied every item (--dev-keys)");
        DeniedAccessToAllItems();
    }
}

// Rebuilds the key lists from the catalogue's length and sets every access value to 0 until
// GetAccessInf loads the real ones.
void ItemStorage::ItemStorageInit() {
    const size_t n = allItems.size();
    safeSlotsCondition.clear();
    safeSlotsID.clear();
    for (size_t i = 0; i < n; ++i) safeSlotsCondition.push_back(AccessKey(i));
    itemAccess.assign(n, 0);
    for (size_t i = 0; i < n; ++i) safeSlotsID.push_back(IdKey(i));
}

void ItemStorage::CheckAccessInf() {
    const size_t n = allItems.size();
    std::vector<int> currentIds(n);
    for (size_t i = 0; i < n; ++i) currentIds[i] = allItems[i].ID();
    // Slots a shrunk catalogue left behind keep their keys untouched, but an
    // item moved from there into the catalogue still takes its ownership along.
    std::vector<StoredSlot> stored;
    // The first n slots are read even without keys, so stored[i] exists for each catalogue slot.
    // Beyond n the scan stops at the first missing ID key: with 3 items and IDs stored for slots 0
    // to 4, it reads 5 entries.
    for (size_t k = 0; k < n || Preferences::HasKey(IdKey(k)); ++k) {
        StoredSlot slot;
        slot.hasId = Preferences::HasKey(IdKey(k));
        slot.id = Preferences::GetInt(IdKey(k));
        slot.access = Preferences::GetInt(AccessKey(k));
        stored.push_back(slot);
    }
    // A stored slot's ownership moves at most once; a slot whose item stayed keeps it.
    std::vector<bool> claimed(stored.size(), false);
    // Unchanged slots are claimed before any search, so a second copy of an item cannot take the
    // ownership of a slot that stayed put.
    for (size_t i = 0; i < n; ++i) claimed[i] = stored[i].hasId && stored[i].id == currentIds[i];
    // Searches use the snapshot, not the store being rewritten. With stored IDs 7, 9 and current
    // IDs 9, 7, slot 0 takes its access from slot 1 and slot 1 from slot 0, although slot 0's keys
    // have already been overwritten.
    for (size_t i = 0; i < n; ++i) {
        if (stored[i].hasId && stored[i].id == currentIds[i]) continue;
        size_t from = stored.size();
        // A value of stored.size() means no source found, which also ends the loop after the first
        // match. Empty entries, with ID 0, never search.
        for (size_t k = 0; currentIds[i] != 0 && k < stored.size() && from == stored.size(); ++k) {
            if (!claimed[k] && stored[k].hasId && stored[k].id == currentIds[i]) from = k;
        }
        Preferences::SetInt(safeSlotsID[i], currentIds[i]);
        // A slot with neither a source nor a stored ID takes no branch; GetAccessInf then reads
        // its access key or creates it with 0.
        if (from < stored.size()) {
            claimed[from] = true;
            Preferences::SetInt(safeSlotsCondition[i], stored[from].access);
            Log::Info("ItemStorage - {} moved from slot {} to slot {} and keeps its access {}",
                      allItems[i].Get()->name, from, i, stored[from].access);
        } else if (stored[i].hasId) {
            // The slot holds another item now: what was owned there is not this.
            Preferences::SetInt(safeSlotsCondition[i], 0);
        }
    }
}

// Must follow ItemStorageInit, which sizes both vectors indexed here. A missing key is written as
// 0, so the slot has an access key from then on.
void ItemStorage::GetAccessInf() {
    for (size_t i = 0; i < allItems.size(); ++i) {
        if (Preferences::HasKey(safeSlotsCondition[i])) {
            itemAccess[i] = Preferences::GetInt(safeSlotsCondition[i]);
        } else {
            Preferences::SetInt(safeSlotsCondition[i], 0);
            itemAccess[i] = 0;
        }
    }
}

// Shared path for one-slot changes; the operation name only serves the warning. PlayerInventory is
// not told, so a caller that needs its flag changed at once must set it itself, as SearchForItem
// does.
void ItemStorage::SetAccess(int index, int value, const char* operation) {
    if (index < 0 || index >= static_cast<int>(allItems.size())) {
        Log::Warning("ItemStorage - {}({}): there is no such slot (the catalogue has slots 0 to {})", operation,
                     index, static_cast<int>(allItems.size()) - 1);
        return;
    }
    // Also true for a name that ItemLibrary does not find, not just for an empty one.
    if (!allItems[index]) return;
    itemAccess[index] = value;
    Preferences::SetInt(safeSlotsCondition[index], value);
}

void ItemStorage::GetAccessToItem(int index) { SetAccess(index, 1, "GetAccessToItem"); }

void ItemStorage::DeniedAccessToItem(int index) { SetAccess(index, 0, "DeniedAccessToItem"); }

// Compares by name and returns -1 for an empty or unknown item, which the overloads taking an item
// ignore without a warning.
int ItemStorage::SlotOf(const ItemRef& item) const {
    if (item.name.empty()) return -1;
    for (size_t i = 0; i < allItems.size(); ++i) {
        if (allItems[i] == item) return static_cast<int>(i);
    }
    return -1;
}

void ItemStorage::GetAccessToItem(const ItemRef& neededItem) {
    if (const int slot = SlotOf(neededItem); slot >= 0) GetAccessToItem(slot);
}

void ItemStorage::DeniedAccessToItem(const ItemRef& blockItem) {
    if (const int slot = SlotOf(blockItem); slot >= 0) DeniedAccessToItem(slot);
}

void ItemStorage::GetAccessToAllItems() {
    {
        Preferences::Batch batch;
        // Unlike SetAccess, this marks empty entries as well. The inner scope ends the batch
        // before the inventory is refreshed.
        for (size_t i = 0; i < allItems.size(); ++i) {
            itemAccess[i] = 1;
            Preferences::SetInt(safeSlotsCondition[i], 1);
        }
    }
    if (PlayerInventory* inventory = Singleton<PlayerInventory>::Instance()) inventory->DefineAccess(itemAccess);
}

void ItemStorage::DeniedAccessToAllItems() {
    {
        Preferences::Batch batch;
        for (size_t i = 0; i < allItems.size(); ++i) {
            itemAccess[i] = 0;
            Preferences::SetInt(safeSlotsCondition[i], 0);
        }
    }
    if (PlayerInventory* inventory = Singleton<PlayerInventory>::Instance()) inventory->DeniedAccessToItems();
}

// Covers only the current catalogue's keys. With both keys gone, the next start-up finds no stored
// ID for the slot and sets it to 0, unless a stored slot past the catalogue's end still holds its
// item.
void ItemStorage::ClearAllSafeSlots() {
    Preferences::Batch batch;
    for (const std::string& key : safeSlotsCondition) {
        if (Preferences::HasKey(key)) Preferences::DeleteKey(key);
    }
    for (const std::string& key : safeSlotsID) {
        if (Preferences::HasKey(key)) Preferences::DeleteKey(key);
    }
    itemAccess.assign(allItems.size(), 0);
}

void ItemStorage::ReloadAccess() {
    for (size_t i = 0; i < allItems.size(); ++i) itemAccess[i] = Preferences::GetInt(safeSlotsCondition[i]);
    if (PlayerInventory* inventory = Singleton<PlayerInventory>::Instance()) inventory->DefineAccess(itemAccess);
}

}  // namespace splashrun
