/*
 * Checks that a purchase is all or nothing: the price leaves the wallet and the item is granted,
 * or neither happens. A buy button calls GetPay, GetItem and optionally DeactivateButton one after
 * another as separate bindings, so the shop has to carry the outcome of the payment over to the
 * grant. OpenShop() builds that screen on a relaunched catalogue, and the tests press the buttons
 * and compare wallet, ownership, saved values, analytics events and log lines.
 */
#include "economy/ShopFunc.h"

#include "analytics/AnalyticsManager.h"
#include "core/StorageManager.h"
#include "support/CatalogueFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"

#include <string>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

class ShopFuncTest : public CatalogueFixture {
protected:
    // The catalogue [Cap, Hat], a wallet, and a shop selling `products`; each
    // buy button runs GetPay(price), GetItem(item), then (if asked) DeactivateButton.
    ShopFunc& OpenShop(int wallet, const std::vector<std::pair<std::string, int>>& products, bool deactivate = true) {
        Launch({"Cap", "Hat"});
        scene->CreateObject("Analytics").Add<AnalyticsManager>();
        analytics.CompleteInit();
        // Drops whatever was sent while analytics started, so that sent holds purchases only.
        analytics.sent.clear();
        Singleton<StorageManager>::Instance()->SetCurrentMoneyIndex(wallet);
        SceneObject& screen = scene->CreateObject("Shop");
        // The screen stays inactive while it is filled. Opening it is what disables the buttons of
        // owned products, so products and buttons must be in place before Activate(true).
        screen.Activate(false);
        ShopFunc& shop = screen.Add<ShopFunc>();
        for (const auto& [item, price] : products) {
            SceneObject& buttonObject = scene->CreateObject("Buy " + item, &screen.transform());
            Button& button = buttonObject.Add<Button>();
            button.onClick.push_back({Ref<SceneObject>(&screen), "ShopFunc", "GetPay", static_cast<long long>(price), {}});
            button.onClick.push_back({Ref<SceneObject>(&screen), "ShopFunc", "GetItem", item, {}});
            if (deactivate)
                button.onClick.push_back({Ref<SceneObject>(&screen), "ShopFunc", "DeactivateButton", "Buy " + item,
                                          Ref<SceneObject>(&buttonObject)});
            // The two lists match by index: button i sells product i.
            shop.allProducts.push_back(ItemRef{item});
            shop.buyButtons.push_back(Ref<Button>(&button));
        }
        screen.Activate(true);
        return shop;
    }
    int Wallet() { return Singleton<StorageManager>::Instance()->CurrentMoneyIndex(); }

    RecordingAnalytics analytics;
};

TEST_F(ShopFuncTest, APurchaseTakesThePriceAndGrantsTheItemOrDoesNeither) {
    struct Case {
        const char* what;
        int wallet;
        std::string item;
        int price;
        bool ownedBefore;
        int walletAfter;
        bool ownedAfter;
        bool buttonLeftInteractable;
    };
    const Case cases[] = {
        {"exact wallet pays and leaves 0", 100, "Cap", 100, false, 0, true, false},
        {"short wallet", 99, "Cap", 100, false, 99, false, true},
        {"already owned", 500, "Cap", 100, true, 500, true, false},
        {"not in the catalogue", 500, "Wings", 100, false, 500, false, true},
        {"price 0", 500, "Cap", 0, false, 500, false, true},
        {"negative price", 500, "Cap", -50, false, 500, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigning store destroys the one it held before, so Preferences is pointed at the new
        // one at once.
        store = PreferenceStore::OpenInMemory();
        Preferences::Use(store.get());
        // Ownership is granted in a launch of its own; OpenShop() launches again and finds it in
        // the store.
        if (c.ownedBefore) {
            Launch({"Cap", "Hat"});
            Inventory().SearchForItem(Id(c.item));
        }
        LogCapture log;
        ShopFunc& shop = OpenShop(c.wallet, {{c.item, c.price}});
        Button& button = *shop.buyButtons[0];
        // An owned product's button is already disabled, so its bindings are invoked directly to
        // show that the shop itself refuses, not just the button.
        if (button.IsInteractable()) button.Click();
        else for (const HandlerBinding& binding : button.onClick) binding.Invoke();  // a press the screen would refuse
        EXPECT_EQ(Wallet(), c.walletAfter);
        EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), c.walletAfter);
        EXPECT_EQ(Inventory().CheckAccessItemInf(Id(c.item)), c.ownedAfter);
        EXPECT_EQ(button.interactable, c.buttonLeftInteractable);
        // Only the first case changes the wallet, from 100 to 0; the rest end here after showing
        // that no event was sent.
        const bool sold = c.walletAfter != c.wallet;
        ASSERT_EQ(analytics.sent.size(), sold ? 2u : 0u);
        if (!sold) continue;
        EXPECT_EQ(Preferences::GetInt("Slot 0"), 1);
        const std::string id = std::to_string(Id(c.item));
        EXPECT_EQ(analytics.sent[0].name, "Sink");
        EXPECT_EQ(analytics.sent[0].parameters,
                  (EventParameters{{"currency", "Coins"}, {"amount", 100.0f}, {"itemType", "Cap"}, {"itemId", id}}));
        EXPECT_EQ(analytics.sent[1].name, "SpendResources");
        EXPECT_EQ(analytics.sent[1].parameters, (EventParameters{{"CurrencyType", "Coins"},
                                                                 {"AmountOfCurrency", 100.0f},
                                                                 {"ItemName", "Cap"},
                                                                 {"ItemID", id}}));
        // The order matters too: the price line has to come before the item line.
        std::vector<std::string> shopLines;
        for (const std::string& line : log.Lines())
            if (line.starts_with("Shop - Price") || line.starts_with("Shop - Item")) shopLines.push_back(line);
        EXPECT_EQ(shopLines, (std::vector<std::string>{"Shop - Price: 100", "Shop - Item: Cap"}));
    }
}

TEST_F(ShopFuncTest, AFailedPaymentNeverLetsTheNextGrantGoFree) {
    // Buttons without DeactivateButton: nothing else closes a purchase.
    ShopFunc& shop = OpenShop(300, {{"Cap", 100}, {"Hat", 500}}, false);
    // The Cap takes 100 of 300. The Hat's 500 is more than the 200 left, so its payment fails, yet
    // the button's second binding still calls GetItem. The Cap's successful payment must not count
    // for that call.
    shop.buyButtons[0]->Click();
    ASSERT_EQ(Wallet(), 200);
    shop.buyButtons[1]->Click();
    EXPECT_EQ(Wallet(), 200);
    EXPECT_FALSE(Inventory().CheckAccessItemInf(Id("Hat"))) << "the Hat was not paid for";
    EXPECT_EQ(Preferences::GetInt("Slot 1"), 0);
}

TEST_F(ShopFuncTest, OpeningTheShopDisablesTheButtonsOfOwnedProducts) {
    Launch({"Cap", "Hat"});
    Inventory().SearchForItem(Id("Hat"));
    ShopFunc& shop = OpenShop(1000, {{"Cap", 100}, {"Hat", 200}});
    EXPECT_TRUE(shop.buyButtons[0]->interactable);
    EXPECT_FALSE(shop.buyButtons[1]->interactable);
}

}  // namespace
