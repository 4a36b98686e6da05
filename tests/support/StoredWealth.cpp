/*
 * Values a data directory by joining three sources: the saved preferences, the shop prefab's
 * prices and the game scene's item list. Of reads the wallet and the slot flags, turns each owned
 * slot into an item name through Catalogue, and that name into coins through Prices. Both tables
 * are parsed from JSON on first use and kept for the rest of the process.
 */
#include "support/StoredWealth.h"

#include "platform/prefs/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Fixed at compile time, so prices and slots come from the source tree, whichever data directory
// is being valued.
const fs::path ASSETS = fs::path(SPLASHRUN_SOURCE_DIR) / "assets";

// A file that cannot be opened reads as empty input, which makes the parser throw.
nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// The shared empty array lets callers loop without checking for the key; it is static so that the
// returned reference stays valid.
const nlohmann::json& ListOf(const nlohmann::json& object, const char* key) {
    static const nlohmann::json none = nlohmann::json::array();
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

// Returns the first match as a pointer into the parsed document, so it must not outlive that
// document.
const nlohmann::json* ComponentOf(const nlohmann::json& object, const std::string& type) {
    for (const auto& component : ListOf(object, "components"))
        if (component.value("type", "") == type) return &component;
    return nullptr;
}

// Each product tile's item and the GetPay argument of its Buy button.
void CollectPrices(const nlohmann::json& object, std::map<std::string, int>& prices) {
    if (const nlohmann::json* tile = ComponentOf(object, "ProductTile")) {
        for (const auto& child : ListOf(object, "children")) {
            const nlohmann::json* button = child.value("name", "") == "Buy" ? ComponentOf(child, "Button") : nullptr;
            if (!button) continue;
            // If an item is bound to GetPay more than once, the last price read wins.
            for (const auto& binding : (*button)["onClick"])
                if (binding["handler"] == "GetPay") prices[(*tile)["item"].get<std::string>()] = binding["argument"];
        }
    }
    // Tiles may sit at any depth, so the search goes on below every object, tiles included.
    for (const auto& child : ListOf(object, "children")) CollectPrices(child, prices);
}

}  // namespace

const std::map<std::string, int>& StoredWealth::Prices() {
    static const std::map<std::string, int> prices = [] {
        std::map<std::string, int> found;
        const nlohmann::json shop = Read(ASSETS / "prefabs" / "Shop.json");
        for (const auto& root : shop["objects"]) CollectPrices(root, found);
        return found;
    }();
    return prices;
}

const std::vector<std::string>& StoredWealth::Catalogue() {
    static const std::vector<std::string> slots = [] {
        std::vector<std::string> items;
        const nlohmann::json game = Read(ASSETS / "scenes" / "Game.json");
        for (const auto& object : game["objects"]) {
            // Order matters: an item's index here is the number in its "Slot n" key, so the third
            // item belongs to "Slot 2".
            if (const nlohmann::json* storage = ComponentOf(object, "ItemStorage"))
                for (const auto& item : (*storage)["allItems"]) items.push_back(item.get<std::string>());
        }
        return items;
    }();
    return slots;
}

StoredWealth StoredWealth::Of(const fs::path& dataDir) {
    StoredWealth wealth;
    auto store = PreferenceStore::Open(dataDir / PreferenceStore::FILE_NAME);
    wealth.wallet = store->GetInt("ScoreMoneyKey");
    // As the next start sees it: still to bank while the wallet is the one from before the win.
    if (store->HasKey("PendingWinCoins") && store->GetInt("PendingWinWalletBefore") == wealth.wallet) {
        // With 120 stored as the wallet before the win, a wallet of 120 leaves the coins pending;
        // a wallet of 150 leaves both fields at 0.
        wealth.pendingWinCoins = store->GetInt("PendingWinCoins");
        wealth.pendingWalletBefore = wealth.wallet;
    }
    for (size_t slot = 0; slot < Catalogue().size(); ++slot) {
        if (store->GetInt("Slot " + std::to_string(slot)) != 1) continue;
        const std::string& item = Catalogue()[slot];
        wealth.owned.push_back(item);
        // An owned item without a shop price throws here instead of silently counting as nothing.
        wealth.itemsValue += Prices().at(item);
    }
    return wealth;
}
