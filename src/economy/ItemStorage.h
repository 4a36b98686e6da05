#pragma once
// The item catalogue and its ownership, kept across launches: slot i of
// `allItems` has an access value (1 owned, anything else not) under the key
// "Slot {i}" and the ID of the item it held when that was last confirmed
// under "SlotID {i}". At creation the stored IDs are checked against the
// catalogue: an item that moved to another slot takes its ownership along; a
// slot that now holds another item loses it. Then PlayerInventory is filled.
#include "core/ItemRef.h"
#include "core/Singleton.h"
#include "platform/reflect/ReflectorFwd.h"

#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

class ItemStorage final : public Singleton<ItemStorage> {
public:
    static constexpr const char* ACCESS_KEY_FORMAT = "Slot {}";
    static constexpr const char* ID_KEY_FORMAT = "SlotID {}";

    std::vector<ItemRef> allItems;
    std::vector<std::string> safeSlotsCondition;  // slot i's access key, built at creation
    std::vector<std::string> safeSlotsID;         // slot i's ID key, built at creation
    std::vector<int> itemAccess;                  // slot i's access value, loaded at creation

    static void Reflect(Reflector<ItemStorage>& r);

    // One slot, in itemAccess and the store; the inventory view follows at the
    // next start-up. An index outside 0..n-1 or an empty entry does nothing.
    void GetAccessToItem(int index);
    void DeniedAccessToItem(int index);
    // The first slot holding that item.
    void GetAccessToItem(const ItemRef& neededItem);
    void DeniedAccessToItem(const ItemRef& blockItem);
    // Every slot, and the inventory view with them.
    void GetAccessToAllItems();
    void DeniedAccessToAllItems();
    // Deletes the slot keys of slots 0..n-1 and zeroes itemAccess; the view
    // keeps its flags until the next start-up.
    void ClearAllSafeSlots();
    // Reads every slot's access back from the store into itemAccess and the
    // view: after a batch the store refused, memory agrees with disk again.
    void ReloadAccess();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void ItemStorageInit();
    void CheckAccessInf();
    void GetAccessInf();
    void SetAccess(int index, int value, const char* operation);
    int SlotOf(const ItemRef& item) const;
};

}  // namespace splashrun
