/*
 * Keeps the worn reference, its id and a change counter in step by setting all three in Put. Wear
 * and TakeOff write the preference before they call it, while OnFirstFrame restores from the
 * preference and need not write it again. Update watches the inventory's own counter to notice
 * lost ownership.
 */
#include "economy/Wardrobe.h"

#include "core/ItemRefCodec.h"
#include "economy/PlayerInventory.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(Wardrobe);

void Wardrobe::Reflect(Reflector<Wardrobe>& r) {
    r.Field("_worn", &Wardrobe::_worn);
    r.Field("_wornId", &Wardrobe::_wornId);
    r.Handler("Wear", &Wardrobe::Wear);
    r.Handler("TakeOff", &Wardrobe::TakeOff);
}

bool Wardrobe::Owned(int id) const {
    const PlayerInventory* inventory = Singleton<PlayerInventory>::Instance();
    return inventory && inventory->CheckAccessItemInf(id);
}

// The stored id must match a catalogue entry and be owned. If not, the key is zeroed, so the next
// launch stops at the test for 0.
void Wardrobe::OnFirstFrame() {
    const int stored = Preferences::GetInt(WORN_ITEM_KEY);
    if (stored == 0) return;
    const PlayerInventory* inventory = Singleton<PlayerInventory>::Instance();
    if (inventory) {
        for (const ItemRef& item : inventory->allInventoryItems) {
            if (item.ID() == stored && Owned(stored)) return Put(item, stored);
        }
    }
    // What was worn is gone from the catalogue or no longer owned.
    Preferences::SetInt(WORN_ITEM_KEY, 0);
}

void Wardrobe::Update() {
    const PlayerInventory* inventory = Singleton<PlayerInventory>::Find();
    // Ownership is looked up again only after the inventory's counter has moved. _seenInventory
    // starts at -1, so a counter still at 0 gets one check.
    if (!inventory || inventory->changes() == _seenInventory) return;
    _seenInventory = inventory->changes();
    if (_wornId != 0 && !Owned(_wornId)) TakeOff();
}

void Wardrobe::Wear(const ItemRef& item) {
    const int id = item.ID();
    if (!item.Get() || !Owned(id)) {
        Log::Warning("Wardrobe - {} is not owned, so it cannot be worn", item.name);
        return;
    }
    // Wearing the same item again writes nothing and leaves the change counter alone.
    if (id == _wornId) return;
    Preferences::SetInt(WORN_ITEM_KEY, id);
    Put(item, id);
    Log::Info("Wardrobe - wearing {}", item.Get()->name);
}

void Wardrobe::TakeOff() {
    if (_wornId == 0) return;
    Preferences::SetInt(WORN_ITEM_KEY, 0);
    Put(ItemRef{}, 0);
}

void Wardrobe::Put(const ItemRef& item, int id) {
    _worn = item;
    _wornId = id;
    ++_changes;
}

}  // namespace splashrun
