#pragma once
// A weighted drop from an authored pool: draws an item by its share of a
// 100-entry bag (DropBag), grants it through the catalogue, reports it and,
// for the wheel, spins the wheel to its segment. The pool's order is the
// wheel's segment order.
//
// A drop acts only when it can finish: the wheel idle (for a wheel drop),
// the pool able to draw, the item in the catalogue. Then it returns the item
// granted; otherwise it returns none and nothing changed.
#include "economy/DropBag.h"
#include "core/ItemRef.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

class RandomItem final : public Component {
public:
    std::vector<ItemRef> items;              // the pool, in the wheel's segment order
    std::vector<int> eachItemProcentDrop;    // item i's entries in the bag of 100

    static void Reflect(Reflector<RandomItem>& r);

    void ItemsQuantityInit();
    // A position in `items`, drawn from the bag (DropBag::RandomDrop) or, for
    // a pool whose weights total less than 100, by cumulative weight.
    std::optional<int> DrawPosition();
    const ItemRef* GetItemFortuneWheel();
    const ItemRef* GetItemChest();

protected:
    void OnFirstFrame() override { ItemsQuantityInit(); }

private:
    int PoolSize() const { return static_cast<int>(items.size()); }
    // Draws and grants; the granted item's pool position.
    std::optional<int> DrawAndGrant();
    void Report(const char* dropMethod, const ItemRef& item);
    void WriteLog(const std::string& dropMethod, const std::string& droppedItem);

    DropBag _bag;
};

}  // namespace splashrun
