#pragma once
// Which owned item the player wears, kept under "WornItemID" (0: none) so
// every launch and every level starts in it. Only an owned item can be worn;
// one that stops being owned (the developer's wipe) comes off.
#include "core/ItemRef.h"
#include "core/Singleton.h"
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

class Wardrobe final : public Singleton<Wardrobe> {
public:
    static constexpr const char* WORN_ITEM_KEY = "WornItemID";

    static void Reflect(Reflector<Wardrobe>& r);

    // Puts on an owned item in place of the one worn; an item not owned is refused.
    void Wear(const ItemRef& item);
    void TakeOff();
    int WornItemID() const { return _wornId; }
    // The worn item's asset; none when nothing is worn.
    const Item* WornItem() const { return _worn.Get(); }
    // Grows with every change of what is worn, for the player's look to follow.
    int changes() const { return _changes; }

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    void Put(const ItemRef& item, int id);
    bool Owned(int id) const;

    ItemRef _worn;
    int _wornId = 0;
    int _changes = 0;
    int _seenInventory = -1;
};

}  // namespace splashrun
