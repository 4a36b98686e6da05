/*
 * A purchase is a chain of steps, OpenShop, Buy, Wear, Close, driven by Poll once per frame. For
 * each step ButtonFor names what to tap and StepDone checks the game's own state for the effect,
 * so Advance moves on when the tap has worked and not merely when it was sent. A step that takes
 * too long bars the item through _givenUp and heads for the way out. _shoppedThisVisit ends the
 * shopping until the menu has been hidden and shown again.
 */
#include "gameplay/bot/ShopBot.h"

#include "economy/PlayerInventory.h"
#include "economy/ProductTile.h"
#include "economy/Wardrobe.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "gameplay/bot/BotControls.h"
#include "screens/UIManager.h"

#include <cstdio>
#include <limits>

namespace splashrun {
using namespace engine;
using namespace BotControls;

namespace {

// A tap that changed nothing (it fell between two frames of a fade) is tried again.
constexpr double RETRY_AFTER = 2.0;

// Walks up from the object itself, so the root counts as below itself; a null root gives false.
bool Below(const SceneObject& object, const SceneObject* root) {
    for (const Transform* t = &object.transform(); t && root; t = t->parent()) {
        if (&t->sceneObject() == root) return true;
    }
    return false;
}

bool Owns(int itemId) {
    const PlayerInventory* inventory = Singleton<PlayerInventory>::Find();
    // Without an inventory nothing counts as owned.
    return inventory && inventory->CheckAccessItemInf(itemId);
}

}  // namespace

bool ShopBot::OnEconomyScreen(const Button& button) {
    const UIManager* menu = Menu();
    if (!menu) return false;
    for (const Ref<SceneObject>* screen :
         {&menu->canvasMenu, &menu->canvasShop, &menu->canvasFortune, &menu->chestRandom, &menu->canvasDaily}) {
        if (Below(button.sceneObject(), screen->Get())) return true;
    }
    return false;
}

ProductTile* ShopBot::Cheapest(int wallet) const {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    ProductTile* best = nullptr;
    int bestPrice = std::numeric_limits<int>::max();
    scene->FindAllInto(_tiles, true);
    for (ProductTile* tile : _tiles) {
        const int id = tile->item.ID();
        const int price = tile->Price();
        // Id 0 and prices of zero or less are not for sale here. With a wallet of 100 and unowned
        // tiles at 120, 80 and 50, the 50 one wins; at equal prices the first found stays, because
        // >= rejects the later one.
        if (id == 0 || price <= 0 || price > wallet || price >= bestPrice || _givenUp.count(id) || Owns(id)) continue;
        best = tile;
        bestPrice = price;
    }
    return best;
}

// Null means the step's button is not there now, for instance while its screen is hidden; Poll
// then waits until the step times out.
Button* ShopBot::ButtonFor(Step step) const {
    const UIManager* menu = Menu();
    const ProductTile* product = _product.Get();
    switch (step) {
        case Step::OpenShop: return menu && Shown(menu->canvasMenu) ? BoundButton(menu->canvasMenu.Get(), "OpenShop") : nullptr;
        case Step::Buy: return product ? product->buyButton.Get() : nullptr;
        case Step::Wear: return product ? product->wearButton.Get() : nullptr;
        case Step::Close: return menu && Shown(menu->canvasShop) ? BoundButton(menu->canvasShop.Get(), "Close") : nullptr;
        case Step::Idle: break;
    }
    return nullptr;
}

bool ShopBot::StepDone(Step step) const {
    const UIManager* menu = Menu();
    const ProductTile* product = _product.Get();
    const Wardrobe* wardrobe = Singleton<Wardrobe>::Find();
    switch (step) {
        case Step::OpenShop: return menu && Shown(menu->canvasShop);
        case Step::Buy: return product && Owns(product->item.ID());
        case Step::Wear: return product && wardrobe && wardrobe->WornItemID() == product->item.ID();
        case Step::Close: return menu && Shown(menu->canvasMenu);
        case Step::Idle: break;
    }
    return true;
}

// Called when StepDone has confirmed the current step. For Buy that includes a living product,
// which is why the pointer is used unchecked below.
void ShopBot::Advance(double now) {
    if (_step == Step::Buy) {
        const ProductTile* product = _product.Get();
        // Printed before the step changes and after ownership is confirmed.
        std::printf("shop item=%s price=%d wallet=%d\n", product->item.name.c_str(), product->Price(), Wallet());
        std::fflush(stdout);
    }
    switch (_step) {
        case Step::OpenShop: _step = Step::Buy; break;
        case Step::Buy: _step = Step::Wear; break;
        case Step::Wear: _step = Step::Close; break;
        case Step::Close:
        case Step::Idle:
            _step = Step::Idle;
            _shoppedThisVisit = true;
            break;
    }
    // Each step starts with its own time limit, its own tap delay and no tap yet.
    _stepSince = now;
    _readySince = -1.0;
    _tapped = false;
}

bool ShopBot::Poll(double now, InputState& state) {
    // The release follows one poll after the press and comes before the other checks, so the
    // pointer is let go even if the step has ended or the menu is gone.
    if (_pressing) {
        state.Push(InputEvent::Up(0, _pointer));
        _pressing = false;
        return true;
    }
    const UIManager* menu = Menu();
    const bool fading = Fading();
    if (_step == Step::Idle) {
        // One purchase per showing of the menu; then the run starts.
        if (!menu || !Shown(menu->canvasMenu)) {
            // The menu is hidden while no purchase is under way, so its next showing may shop
            // again.
            _shoppedThisVisit = false;
            return false;
        }
        if (fading || _shoppedThisVisit) return false;
        ProductTile* product = Cheapest(Wallet());
        if (!product) return false;
        _product = product;
        _step = Step::OpenShop;
        _stepSince = now;
        _readySince = -1.0;
        _tapped = false;
    }
    // The product can vanish with its tile, and then no later step could work. The time limit
    // covers one step, not the whole purchase.
    if (!_product || now - _stepSince > GIVE_UP_AFTER) {
        // Leave the shop if it is open, and never try that item again this run.
        if (_product) _givenUp.insert(_product->item.ID());
        const bool shopOpen = menu && Shown(menu->canvasShop);
        // Giving up in Buy with the shop open turns to Close; giving up in Close itself ends in
        // Idle, so the bot cannot loop on a shop that will not close.
        _step = shopOpen && _step != Step::Close ? Step::Close : Step::Idle;
        _stepSince = now;
        _tapped = false;
        _readySince = -1.0;
        if (_step == Step::Idle) {
            _shoppedThisVisit = true;
            return false;
        }
    }
    if (fading) {
        _readySince = -1.0;
        return true;
    }
    // A step counts as done only after a tap of its own. After Advance the code goes on to the
    // next step's button in the same poll.
    if (_tapped && StepDone(_step)) {
        Advance(now);
        if (_step == Step::Idle) return false;
    }
    // After a tap at 3.0 with no effect, nothing is pressed until 5.0. Tap leaves _readySince
    // alone, so a button that stayed usable is then tapped again without a further delay.
    if (_tapped && now - _tappedAt < RETRY_AFTER) return true;
    Button* target = ButtonFor(_step);
    if (!target || !target->IsEnabledInTree() || !target->IsInteractable()) {
        // A button that drops out must be usable for the full TAP_DELAY again.
        _readySince = -1.0;
        return true;
    }
    if (_readySince < 0.0) _readySince = now;
    if (now - _readySince >= TAP_DELAY) Tap(*target, state, now);
    return true;
}

void ShopBot::Tap(Button& button, InputState& state, double now) {
    // The point is stored because the release must land where the press did, even if the button
    // moves or goes away meanwhile.
    _pointer = ScreenCentreOf(button);
    state.Push(InputEvent::Down(0, _pointer));
    _pressing = true;
    _tapped = true;
    _tappedAt = now;
}

}  // namespace splashrun
