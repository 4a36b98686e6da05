// What `--check-assets` refuses in the drop pools and the fixed drop order:
// pools that draw nothing or can never fill their bag, an empty rails order
// or a configured rails position outside it, and a wheel pool that is not
// the wheel's segments in segment order (a random spin stops at the pool
// position of the item it granted), a rails item missing from the wheel, and
// a dropped item the catalogue does not hold (it could never be owned).
// Every pool in the file of a wheel is a wheel pool: a chest's pool lives on
// its own screen.
#include "economy/DropBag.h"
#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

namespace {

// A component found in an asset file. The pointer refers into that file's own JSON, so it must not
// outlive or survive a change of the file's data; the path is where a problem is reported.
struct Found {
    const nlohmann::json* component;
    std::string path;
};

// Walks the object tree depth first, an object's own components before its children's, and extends
// the path at each step so that it leads to the exact component. Anything of the wrong shape, such
// as an object list that is no array, is passed over without a problem.
void Collect(const nlohmann::json& objects, const std::string& path, const char* type, std::vector<Found>& found) {
    if (!objects.is_array()) return;
    for (size_t i = 0; i < objects.size(); ++i) {
        const nlohmann::json& object = objects[i];
        if (!object.is_object()) continue;
        const std::string at = JsonIndex(path, i);
        if (object.contains("components") && object["components"].is_array()) {
            const nlohmann::json& components = object["components"];
            for (size_t c = 0; c < components.size(); ++c) {
                if (components[c].is_object() && components[c].value("type", "") == type)
                    found.push_back({&components[c], JsonIndex(JsonKey(at, "components"), c)});
            }
        }
        if (object.contains("children")) Collect(object["children"], JsonKey(at, "children"), type, found);
    }
}

std::vector<Found> ComponentsOf(const AssetFile& file, const char* type) {
    std::vector<Found> found;
    if (file.data.contains("objects")) Collect(file.data["objects"], "$.objects", type, found);
    return found;
}

// A missing key and a value that is no array both come back as an empty list, so callers can loop
// or count without testing. The list is a copy, made anew by each call.
nlohmann::json ListAt(const nlohmann::json& component, const char* key) {
    const nlohmann::json list = component.value(key, nlohmann::json::array());
    return list.is_array() ? list : nlohmann::json::array();
}

// Every item the drops may hand out must be in the catalogue, and a rails
// item on every wheel, or its spin would stop on another item's picture.
struct DroppedItems {
    // Items are compared as JSON values here and in the wheel lists, without being resolved to the
    // assets they refer to.
    std::set<nlohmann::json> catalogue;
    // One inner list per wheel found in the scenes and prefabs, its items in segment order.
    std::vector<std::vector<nlohmann::json>> wheels;
    // Tells "no ItemStorage anywhere", which skips the catalogue test, from an ItemStorage with an
    // empty list, against which each dropped item is refused.
    bool anyCatalogue = false;
};

// Tests each entry of one list on its own, so one item can add several problems at the same path:
// one for the catalogue and one for each wheel that lacks it. With no wheels known, the wheel test
// finds nothing to report.
void CheckListed(const AssetFile& file, const std::string& path, const nlohmann::json& items,
                 const DroppedItems& known, bool mustBeOnWheels, std::vector<LoadProblem>& problems) {
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string at = JsonIndex(path, i);
        if (known.anyCatalogue && !known.catalogue.contains(items[i]))
            problems.push_back({file.relative, at,
                                fmt::format("{} is not in the catalogue (ItemStorage.allItems): it could never be owned",
                                            items[i].dump())});
        if (!mustBeOnWheels) continue;
        for (const std::vector<nlohmann::json>& segments : known.wheels) {
            if (std::find(segments.begin(), segments.end(), items[i]) == segments.end())
                problems.push_back({file.relative, at,
                                    fmt::format("{} is not on the wheel: add it to FortuneWheel.objectsOneByOne",
                                                items[i].dump())});
        }
    }
}

// Reports at most one problem per pool. An empty pool returns first, and the total is tested only
// once there is a weight for each item, since a short list would make the total misleading.
void CheckPool(const AssetFile& file, const Found& pool, std::vector<LoadProblem>& problems) {
    const nlohmann::json items = ListAt(*pool.component, "items");
    const int count = static_cast<int>(items.size());
    if (count == 0) {
        problems.push_back({file.relative, JsonKey(pool.path, "items"), "an empty drop pool: list the items it drops"});
        return;
    }
    std::vector<int> weights;
    // A weight that is no integer becomes 0 but keeps its place, so the later weights stay with
    // their items: 50, 2.5, 50 is read as 50, 0, 50.
    for (const nlohmann::json& w : ListAt(*pool.component, "eachItemProcentDrop"))
        weights.push_back(w.is_number_integer() ? w.get<int>() : 0);
    const std::string at = JsonKey(pool.path, "eachItemProcentDrop");
    // Extra weights are allowed but don't count towards the total. Three items with weights 40,
    // -10, 50, 60 total 40 + 0 + 50 = 90 and are refused.
    if (static_cast<int>(weights.size()) < count)
        problems.push_back({file.relative, at,
                            fmt::format("{} weights for {} items: give each item its share of 100", weights.size(), count)});
    else if (!DropBag::CanFill(weights, count))
        problems.push_back({file.relative, at,
                            fmt::format("the weights of the {} items total {}: they must total at least 100 (shares of a "
                                        "bag of 100 drops)", count, DropBag::PositiveTotal(weights, count))});
}

// A wheel pool's item i must be segment i of the wheel on the same screen.
void CheckWheelPool(const AssetFile& file, const Found& pool, const nlohmann::json& segments,
                    std::vector<LoadProblem>& problems) {
    const nlohmann::json items = ListAt(*pool.component, "items");
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string at = JsonIndex(JsonKey(pool.path, "items"), i);
        // With segments A, B, C and a pool A, C, B, item 1 is found at segment 2 and item 2 at
        // segment 1, so both are reported; an item found nowhere leaves the search at the segment
        // count.
        size_t segment = 0;
        while (segment < segments.size() && segments[segment] != items[i]) ++segment;
        if (segment == segments.size())
            problems.push_back({file.relative, at,
                                fmt::format("{} is not on the wheel: add it to FortuneWheel.objectsOneByOne",
                                            items[i].dump())});
        else if (segment != i)
            problems.push_back({file.relative, at,
                                fmt::format("{} is segment {} of the wheel, not {}: list the pool in the wheel's "
                                            "segment order", items[i].dump(), segment, i)});
    }
    // The loop can't notice segments missing at the end: a pool A, B matches a wheel A, B, C item
    // by item. A pool that is too long needs no test here, as an item past the last segment is
    // either not found or found at a lower index, and so already reported.
    if (items.size() < segments.size())
        problems.push_back({file.relative, JsonKey(pool.path, "items"),
                            fmt::format("{} items for a wheel of {} segments: the pool is the wheel's segments",
                                        items.size(), segments.size())});
}

void CheckRailsOrder(const AssetFile& file, const char* section, const DroppedItems& known,
                     std::vector<LoadProblem>& problems) {
    // The section is optional: a config without it has no fixed order to check.
    if (!file.data.contains(section) || !file.data[section].is_object()) return;
    const nlohmann::json& rails = file.data[section];
    const std::string at = std::string("$.") + section;
    const nlohmann::json order = ListAt(rails, "railsDropObjects");
    CheckListed(file, JsonKey(at, "railsDropObjects"), order, known, true, problems);
    if (order.empty()) {
        problems.push_back({file.relative, JsonKey(at, "railsDropObjects"),
                            "an empty fixed drop order: list the items it hands out in turn"});
        // Stops before the range test, whose message takes 1 from an unsigned size and would wrap
        // on an empty order.
        return;
    }
    // A missing position means 0, the start of the order; one that is no integer is also read as
    // 0.
    const nlohmann::json index = rails.value("railsDropIndex", nlohmann::json(0));
    // Read as 64 bits so that a large value isn't cut down into the range: 4294967296 would become
    // 0 in 32 bits.
    const long long position = index.is_number_integer() ? index.get<long long>() : 0;
    if (position < 0 || position >= static_cast<long long>(order.size()))
        problems.push_back({file.relative, JsonKey(at, "railsDropIndex"),
                            fmt::format("position {} is outside the order's 0..{} (a run would wrap it)", position,
                                        order.size() - 1)});
}

// Gathers the catalogue entries and wheels of all scenes and prefabs before any pool is checked,
// because a pool and the catalogue or wheel it is held against may be in different files.
DroppedItems KnownItems() {
    DroppedItems known;
    for (const char* type : {"Scene", "Prefab"}) {
        for (const AssetFile* file : Assets::OfType(type)) {
            for (const Found& storage : ComponentsOf(*file, "ItemStorage")) {
                known.anyCatalogue = true;
                for (const nlohmann::json& item : ListAt(*storage.component, "allItems")) known.catalogue.insert(item);
            }
            for (const Found& wheel : ComponentsOf(*file, "FortuneWheel")) {
                // Kept in a variable because both iterators below must come from the same list,
                // and each ListAt call returns a new one.
                const nlohmann::json segments = ListAt(*wheel.component, "objectsOneByOne");
                known.wheels.emplace_back(segments.begin(), segments.end());
            }
        }
    }
    return known;
}

// The constant exists for its initialiser, which registers the check during static initialisation;
// the body runs when the checker calls it. The known items are collected once and shared by the
// checks below.
const bool dropPoolsChecked = AssetChecker::RegisterTreeCheck([](std::vector<LoadProblem>& problems) {
    const DroppedItems known = KnownItems();
    for (const AssetFile* config : Assets::OfType("GameConfig"))
        CheckRailsOrder(*config, "RailsDropSettings", known, problems);
    // The variant config keeps the same fields under a section name of its own.
    for (const AssetFile* variant : Assets::OfType("GameConfigVar"))
        CheckRailsOrder(*variant, "RailsDropSettingsVarient", known, problems);
    for (const char* type : {"Scene", "Prefab"}) {
        for (const AssetFile* file : Assets::OfType(type)) {
            const std::vector<Found> pools = ComponentsOf(*file, "RandomItem");
            for (const Found& pool : pools) {
                CheckPool(*file, pool, problems);
                // Wheel membership isn't asked for here, since a chest's pool needs no wheel;
                // pools that share a file with one get the stricter, ordered check below.
                CheckListed(*file, JsonKey(pool.path, "items"), ListAt(*pool.component, "items"), known, false,
                            problems);
            }
            for (const Found& wheel : ComponentsOf(*file, "FortuneWheel")) {
                const nlohmann::json segments = ListAt(*wheel.component, "objectsOneByOne");
                for (const Found& pool : pools) CheckWheelPool(*file, pool, segments, problems);
            }
        }
    }
});

}  // namespace

}  // namespace splashrun
