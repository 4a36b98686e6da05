#pragma once
// The fixed-order drop: hands out the items of GameConfig.RailsDropSettings
// one after the other, wrapping to the start after the last, grants each
// through the catalogue, reports it and, for the wheel, spins the wheel to
// its segment.
//
// The position is the configuration's shared railsDropIndex, read at every
// drop, so several RailsDrop components never hand out the same position
// twice; it lives for the run and restarts from the configured value at the
// next launch. A position outside the order is wrapped into it, with a
// warning. A drop that cannot finish (wheel not idle, empty order, item not
// in the catalogue) returns none and grants nothing; an item missing from
// the catalogue is passed over, so it cannot hold up the order.
#include "core/ItemRef.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

class RailsDrop final : public Component {
public:
    std::vector<ItemRef> allRailsDropObjects;  // copied from the configuration before the first frame
    int allRailsDropIndex = 0;                 // the position of the next item to hand out

    static void Reflect(Reflector<RailsDrop>& r);

    void RailsDropInit();
    const ItemRef* GetItemRailFortuneWheel();
    const ItemRef* GetItemRailChest();

protected:
    void OnFirstFrame() override { RailsDropInit(); }

private:
    // Reads the shared position into allRailsDropIndex; none for an empty order.
    std::optional<int> CurrentPosition();
    bool Grant(const ItemRef& item);
    // Moves both positions past the item just handed out.
    void Advance();
    void Report(const char* dropMethod, const ItemRef& item);
    void WriteLog(const std::string& dropMethod, const std::string& droppedItem);
};

}  // namespace splashrun
