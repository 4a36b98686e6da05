#pragma once
// The shop screen: the wallet label and one buy button per product. Each buy
// button runs, in order, GetPay(price), GetItem(item), DeactivateButton(the
// button) and RenewMoneyCount. The purchase is all or nothing: the debit and
// the grant are one store batch, taken in GetItem once the item is known to
// be for sale (in the catalogue, not owned) and the price was above 0 and
// affordable; a refused step takes no coins and leaves the button as it is.
#include "core/ItemRef.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

class ShopFunc final : public Component {
public:
    Ref<Text> moneyCount;
    std::vector<ItemRef> allProducts;
    std::vector<Ref<Button>> buyButtons;  // same positions as allProducts

    static void Reflect(Reflector<ShopFunc>& r);

    // Makes the buy buttons of owned products not interactable.
    void ShopInit();
    void RenewMoneyCount();
    void GetPay(int currentPrice);
    void GetItem(const ItemRef& item);
    void DeactivateButton(SceneObject* buyButton);

protected:
    void OnEnabled() override;

private:
    static void WriteLogPrice(const std::string& itemPrice);
    static void WriteLogItem(const std::string& boughtItem);
    static void WriteLogMoneyLeft(const std::string& moneyLeft);
    void Refuse(const Item* item, const char* why);

    bool allowBuy = false;
    int purchasesPrice = 0;
};

}  // namespace splashrun
