#pragma once
// The lookup view of the catalogue: item ID and owned flag per slot. Every
// screen that hands out an item grants it here by ID.
#include "core/ItemRef.h"
#include "core/Singleton.h"
#include "platform/reflect/ReflectorFwd.h"

#include <vector>

namespace splashrun {
using namespace engine;

class PlayerInventory final : public Singleton<PlayerInventory> {
public:
    std::vector<ItemRef> allInventoryItems;
    std::vector<bool> accessToAllItems;

    static void Reflect(Reflector<PlayerInventory>& r);

    void FillTheInventory(const std::vector<ItemRef>& allItems);
    void DefineAccess(const std::vector<int>& itemAccess);
    // Grants every slot holding the item, in the view and in the store, in one
    // batch; false (and nothing changed) when no slot holds it.
    bool SearchForItem(int itemID);
    void DeniedAccessToItems();
    // The owned flag of the last slot holding the item; false when none does.
    bool CheckAccessItemInf(int itemID) const;
    // Whether some slot holds the item.
    bool Contains(int itemID) const;

    // Grows whenever an owned flag may have changed, for displays to redraw.
    int changes() const { return _changes; }

private:
    void GetAllItemsID();

    std::vector<int> allItemsID;
    int _changes = 0;
};

}  // namespace splashrun
