/*
 * Loads item assets by name into a cache and derives each ID from the asset's path. Find and IdOf
 * both go through Load, so one entry serves both and a failed lookup is remembered too. Two checks
 * registered at start-up examine each item's fields and, across all items, their IDs.
 */
#include "core/ItemLibrary.h"

#include "core/LocatorReset.h"
#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflector.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

namespace splashrun {
using namespace engine;

namespace {

struct Entry {
    Item item;
    int id = 0;
};

// A name without an asset keeps a null entry, so it is reported once.
std::map<std::string, std::unique_ptr<Entry>>& Cache() {
    static std::map<std::string, std::unique_ptr<Entry>> cache;
    // The static's initialiser runs once, so the clearing is registered a single time, on first
    // use. Clearing destroys the entries, so an Item pointer from Find must not be kept past a
    // locator reset.
    static const bool registered = [] {
        LocatorReset::Register([] { Cache().clear(); });
        return true;
    }();
    (void)registered;
    return cache;
}

const Entry* Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    // The slot is made before the lookup, so a failure leaves the null entry behind.
    std::unique_ptr<Entry>& slot = cache[name];
    const AssetFile* asset = name.empty() ? nullptr : Assets::Find(Item::ASSET_TYPE, name);
    if (!asset) {
        if (!name.empty())
            Log::Error("No Item named \"{}\" (expected items/{}.json with \"type\": \"Item\")", name, name);
        return nullptr;
    }
    slot = std::make_unique<Entry>();
    LoadContext ctx(asset->relative);
    RecordInfo<Item>().LoadFields(&slot->item, asset->data, ctx, "$", {"type"});
    // Field problems are logged but the entry stays, so a partly loaded item is still found.
    for (const LoadProblem& problem : ctx.problems()) Log::Error("{}", problem.ToString());
    slot->id = ItemLibrary::IdOfPath(asset->relative);
    return slot.get();
}

bool MeshFileExists(const std::string& relative) {
    for (const AssetFile& file : Assets::All()) {
        if (file.type == "Mesh" && file.relative == relative) return true;
    }
    return false;
}

void CheckItem(const AssetFile& file, LoadContext& ctx) {
    Item item;
    RecordInfo<Item>().LoadFields(&item, file.data, ctx, "$", {"type"});
    if (item.name.empty()) ctx.Error("$.name", "expected the item's name, as the shop shows it");
    if (item.look.mesh.empty()) ctx.Error("$.look.mesh", "expected the mesh file the player wears");
    else if (!MeshFileExists(item.look.mesh))
        ctx.Error("$.look.mesh", "no mesh file \"" + item.look.mesh + "\" below the assets folder");
    // Only a picture with this prefix is checked here for a mesh file; other names pass.
    constexpr std::string_view PORTRAIT = "portrait:";
    if (item.picture.empty()) {
        ctx.Error("$.picture", "expected a picture for the shop, such as \"portrait:" + item.look.mesh + "\"");
    } else if (item.picture.starts_with(PORTRAIT) && !MeshFileExists(item.picture.substr(PORTRAIT.size()))) {
        ctx.Error("$.picture", "no mesh file \"" + item.picture.substr(PORTRAIT.size()) + "\" to draw the picture from");
    }
}

void CheckIds(std::vector<LoadProblem>& problems) {
    std::map<int, const AssetFile*> owners;
    for (const AssetFile* file : Assets::OfType(Item::ASSET_TYPE)) {
        const int id = ItemLibrary::IdOfPath(file->relative);
        if (id == 0) {
            problems.push_back({file->relative, "$", "this path gives the item ID 0, which means no item; rename the file"});
            continue;
        }
        // The first file keeps the ID: three files sharing one give two problems, both naming the
        // first.
        auto [at, fresh] = owners.emplace(id, file);
        if (!fresh) {
            problems.push_back({file->relative, "$",
                                "item ID " + std::to_string(id) + " is also the ID of " + at->second->relative +
                                    "; rename one of the two files"});
        }
    }
}

// The tree check is registered only if the first registration returns true.
[[maybe_unused]] const bool registered =
    AssetChecker::RegisterType(Item::ASSET_TYPE, CheckItem) && AssetChecker::RegisterTreeCheck(CheckIds);

}  // namespace

const Item* ItemLibrary::Find(const std::string& name) {
    const Entry* entry = Load(name);
    return entry ? &entry->item : nullptr;
}

int ItemLibrary::IdOf(const std::string& name) {
    const Entry* entry = Load(name);
    return entry ? entry->id : 0;
}

// Stored ownership depends on these IDs, so a change to the hash or to an item's path orphans what
// players own.
int ItemLibrary::IdOfPath(std::string_view relativePath) {
    uint32_t hash = 2166136261u;
    for (const char c : relativePath) {
        // Where char is signed, a byte above 127 would sign-extend without the cast and change the
        // upper bits of the hash.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    int id = 0;
    // Copies the bits unchanged, so hashes from 2^31 up become negative: "a" hashes to 3826002220
    // and gives -468965076. Test an ID against 0, not for being positive.
    std::memcpy(&id, &hash, sizeof id);
    return id;
}

}  // namespace splashrun
