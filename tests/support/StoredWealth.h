#pragma once
// What a data directory holds in coins: the wallet, plus what the items its
// catalogue slots own cost in the shop (prices and slots as the shipped
// Game scene and Shop prefab author them). A purchase moves coins from the
// one to the other; nothing else the game does lowers the total.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct StoredWealth {
    int wallet = 0;
    int itemsValue = 0;
    std::vector<std::string> owned;  // item asset names, in slot order
    // Coins of a win the game ended before banking; the next start banks them.
    int pendingWinCoins = 0;
    int pendingWalletBefore = 0;
    int total() const { return wallet + itemsValue; }

    static StoredWealth Of(const std::filesystem::path& dataDir);
    // The shipped shop's price of each item, by asset name.
    static const std::map<std::string, int>& Prices();
    // The shipped catalogue, slot by slot.
    static const std::vector<std::string>& Catalogue();
};
