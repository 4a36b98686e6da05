/*
 * Answers by item ID whether an item is in the catalogue and owned, using ID and flag lists that
 * run parallel by slot. ItemStorage supplies both lists at its creation and replaces the flags
 * when access changes in bulk. Grants run the other way: SearchForItem sets the flags here and
 * passes each slot on to ItemStorage. Flag updates raise _changes, which displays can poll.
 */
#include "economy/PlayerInventory.h"

#include "core/ItemRefCodec.h"
#include "economy/ItemStorage.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(PlayerInventory);

void PlayerInventory::Reflect(Reflector<PlayerInventory>& r) {
    r.Field("allInventoryItems", &PlayerInventory::allInventoryItems);
    r.Field("accessToAllItems", &PlayerInventory::accessToAllItems);
    r.Field("allItemsID", &PlayerInventory::allItemsID);
    r.Handler("DeniedAccessToItems", &PlayerInventory::DeniedAccessToItems);
}

void PlayerInventory::FillTheInventory(const std::vector<ItemRef>& allItems) {
    allInventoryItems = allItems;
    GetAllItemsID();
}

void PlayerInventory::GetAllItemsID() {
    allItemsID.clear();
    for (const ItemRef& item : allInventoryItems) allItemsID.push_back(item.ID());
}

void PlayerInventory::DefineAccess(const std::vector<int>& itemAccess) {
    accessToAllItems.clear();
    // Only exactly 1 counts as owned; a stored 2 or -1 becomes false.
    for (const int access : itemAccess) accessToAllItems.push_back(access == 1);
    ++_changes;
}

bool PlayerInventory::SearchForItem(int itemID) {
    // 0 is no item: it must not grant the catalogue's empty entries.
    if (itemID == 0 || !Contains(itemID)) return false;
    ItemStorage* storage = Singleton<ItemStorage>::Instance();
    Preferences::Batch batch;
    // No early exit: with IDs 4, 9, 4, granting 4 covers slots 0 and 2.
    for (size_t p = 0; p < allItemsID.size(); ++p) {
        if (allItemsID[p] != itemID) continue;
        // The flag list can be shorter than the ID list until DefineAccess has run; the store is
        // still updated.
        if (p < accessToAllItems.size()) accessToAllItems[p] = true;
        if (storage) storage->GetAccessToItem(static_cast<int>(p));
    }
    ++_changes;
    return true;
}

void PlayerInventory::DeniedAccessToItems() {
    accessToAllItems.assign(accessToAllItems.size(), false);
    ++_changes;
}

bool PlayerInventory::CheckAccessItemInf(int itemID) const {
    bool owned = false;
    for (size_t p = 0; p < allItemsID.size(); ++p) {
        // A later match overwrites an earlier one, so with IDs 4, 9, 4 and flags true, false,
        // false the answer for 4 is false.
        if (allItemsID[p] == itemID && itemID != 0) owned = p < accessToAllItems.size() && accessToAllItems[p];
    }
    return owned;
}

bool PlayerInventory::Contains(int itemID) const {
    if (itemID == 0) return false;
    for (const int id : allItemsID) {
        if (id == itemID) return true;
    }
    return false;
}

}  // namespace splashrun
