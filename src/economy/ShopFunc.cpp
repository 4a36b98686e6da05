/*
 * Carries one purchase across separate button handlers through two shared members, allowBuy and
 * purchasesPrice. GetPay tests the price against the wallet and arms both without moving coins;
 * GetItem debits and grants while they are armed; DeactivateButton reads what is left of allowBuy
 * to decide whether the button goes dead, then clears it. GetItem without a successful GetPay
 * before it does nothing. The wallet and the inventory are singletons looked up on each call, and
 * most paths return early when one is missing.
 */
#include "economy/ShopFunc.h"

#include "analytics/AnalyticsManager.h"
#include "core/ItemRefCodec.h"
#include "core/StorageManager.h"
#include "economy/ItemStorage.h"
#include "economy/PlayerInventory.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ShopFunc);

void ShopFunc::Reflect(Reflector<ShopFunc>& r) {
    r.Field("moneyCount", &ShopFunc::moneyCount);
    r.Field("allProducts", &ShopFunc::allProducts);
    r.Field("buyButtons", &ShopFunc::buyButtons);
    r.Field("allowBuy", &ShopFunc::allowBuy);
    r.Field("purchasesPrice", &ShopFunc::purchasesPrice);
    r.Handler("ShopInit", &ShopFunc::ShopInit);
    r.Handler("RenewMoneyCount", &ShopFunc::RenewMoneyCount);
    r.Handler("GetPay", &ShopFunc::GetPay);
    r.Handler("GetItem", &ShopFunc::GetItem);
    r.Handler("DeactivateButton", &ShopFunc::DeactivateButton);
}

void ShopFunc::OnEnabled() {
    ShopInit();
    RenewMoneyCount();
}

void ShopFunc::ShopInit() {
    const PlayerInventory* inventory = Singleton<PlayerInventory>::Instance();
    if (!inventory) return;
    // The loop stops at the shorter list: 5 products with 3 buttons touch positions 0 to 2. It
    // only turns buttons off; a product that is not owned leaves its button as it was.
    for (size_t j = 0; j < allProducts.size() && j < buyButtons.size(); ++j) {
        Button* button = buyButtons[j].Get();
        if (button && inventory->CheckAccessItemInf(allProducts[j].ID())) button->interactable = false;
    }
}

void ShopFunc::RenewMoneyCount() {
    const StorageManager* storage = Singleton<StorageManager>::Instance();
    Text* label = moneyCount.Get();
    if (!label || !storage) return;
    label->text = std::to_string(storage->CurrentMoneyIndex());
    WriteLogMoneyLeft(label->text);
}

void ShopFunc::GetPay(int currentPrice) {
    // Cleared before the checks, so an early return leaves no price from a former press for
    // GetItem to debit.
    purchasesPrice = 0;
    // A failed payment closes the purchase, so the GetItem after it grants nothing.
    allowBuy = false;
    if (currentPrice <= 0) {
        Log::Warning("Shop - no sale at a price of {}: prices are whole coins above 0 (the buy button's GetPay "
                     "argument)",
                     currentPrice);
        return;
    }
    const StorageManager* storage = Singleton<StorageManager>::Instance();
    // A wallet equal to the price is enough: 100 coins pay a price of 100 and leave 0, while 99
    // return here with the purchase closed.
    if (!storage || storage->CurrentMoneyIndex() < currentPrice) return;
    allowBuy = true;
    WriteLogPrice(std::to_string(currentPrice));
    purchasesPrice = currentPrice;
}

// Closes a purchase that has not touched the coins yet, so GetItem may call it only before its
// batch opens. With allowBuy false, the DeactivateButton that follows returns at once and the
// button stays usable. A null item is accepted and logged as "that item".
void ShopFunc::Refuse(const Item* item, const char* why) {
    Log::Warning("Shop - no sale of {}: {}; no coins were taken", item ? item->name : std::string("that item"), why);
    allowBuy = false;
    purchasesPrice = 0;
}

// Success leaves allowBuy true and only zeroes the price: DeactivateButton needs the flag to know
// that the sale went through. Each failure path clears both.
void ShopFunc::GetItem(const ItemRef& item) {
    if (!allowBuy) return;
    const Item* bought = item.Get();
    const int itemId = item.ID();
    StorageManager* storage = Singleton<StorageManager>::Instance();
    PlayerInventory* inventory = Singleton<PlayerInventory>::Instance();
    // The order of these checks matters: inventory is dereferenced by the next two, and once the
    // catalogue check has passed, bought is not null, so the code below reads its name without
    // testing it again.
    if (!storage || !inventory) return Refuse(bought, "the store services are missing");
    if (!bought || !inventory->Contains(itemId)) return Refuse(bought, "it is not in the catalogue");
    if (inventory->CheckAccessItemInf(itemId)) return Refuse(bought, "it is owned already");
    // Kept for the way back. With 250 coins and a price of 100 the batch sets 150; if the commit
    // fails, 250 is set again.
    const int walletBefore = storage->CurrentMoneyIndex();
    bool kept = false;
    {
        // The coins and what they buy reach the disk together, or neither does.
        Preferences::Batch batch;
        storage->SetCurrentMoneyIndex(walletBefore - purchasesPrice);
        inventory->SearchForItem(itemId);
        // The result outlives the block, so the batch object is gone before the failure branch
        // writes the old balance back.
        kept = batch.Commit();
    }
    if (!kept) {
        Log::Error("Shop - the preference store refused the purchase of {}; no coins were taken and the item "
                   "was not granted",
                   bought->name);
        // Both setters have already run by now, so the balance is set back and ItemStorage, when
        // present, is told to reload its access state.
        storage->SetCurrentMoneyIndex(walletBefore);
        if (ItemStorage* slots = Singleton<ItemStorage>::Instance()) slots->ReloadAccess();
        allowBuy = false;
        purchasesPrice = 0;
        return;
    }
    WriteLogItem(bought->name);
    // Spending is reported only after the commit succeeded, and before purchasesPrice is zeroed,
    // because both events carry the price.
    if (AnalyticsManager* analytics = Singleton<AnalyticsManager>::Instance()) {
        const std::string id = std::to_string(itemId);
        analytics->SpendResourcesGA("Coins", static_cast<float>(purchasesPrice), bought->name, id);
        analytics->SpendResourcesFB("Coins", static_cast<float>(purchasesPrice), bought->name, id);
    }
    purchasesPrice = 0;
}

// Clearing allowBuy ends the purchase, so another GetItem needs a new GetPay first. That happens
// even when buyButton is null or has no Button component.
void ShopFunc::DeactivateButton(SceneObject* buyButton) {
    if (!allowBuy) return;
    if (Button* button = buyButton ? buyButton->FindComponent<Button>() : nullptr) button->interactable = false;
    allowBuy = false;
}

void ShopFunc::WriteLogPrice(const std::string& itemPrice) { Log::Info("Shop - Price: {}", itemPrice); }

void ShopFunc::WriteLogItem(const std::string& boughtItem) { Log::Info("Shop - Item: {}", boughtItem); }

void ShopFunc::WriteLogMoneyLeft(const std::string& moneyLeft) { Log::Info("Shop - Money left: {}", moneyLeft); }

}  // namespace splashrun
