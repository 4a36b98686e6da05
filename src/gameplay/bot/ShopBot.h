#pragma once
// The autoplay bot's shopping: when the menu shows and the wallet affords
// the cheapest item not yet owned, it opens the shop, buys that item, wears
// it and closes the shop, all by taps, as a person would; then the run
// starts as usual. It prints "shop item=NAME price=P wallet=W" per purchase
// (NAME is the item's asset name, W the wallet after paying).
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

#include <set>

namespace engine {
class Button;
class InputState;
}  // namespace engine

namespace splashrun {
using namespace engine;

class ProductTile;

class ShopBot {
public:
    // A person needs a moment to read a screen before tapping it.
    static constexpr double TAP_DELAY = 0.6;
    // A step that shows no effect for this long is given up.
    static constexpr double GIVE_UP_AFTER = 10.0;

    // True while shopping: the bot's pointer is this class's until it returns false.
    bool Poll(double now, InputState& state);

    // Buttons of the menu and the screens it opens are left to the economy
    // behaviours; the bot's plain tapping never presses them.
    static bool OnEconomyScreen(const Button& button);

private:
    enum class Step { Idle, OpenShop, Buy, Wear, Close };

    ProductTile* Cheapest(int wallet) const;
    Button* ButtonFor(Step step) const;
    bool StepDone(Step step) const;
    void Advance(double now);
    void Tap(Button& button, InputState& state, double now);

    Step _step = Step::Idle;
    Ref<ProductTile> _product;
    std::set<int> _givenUp;  // items a purchase of which did not work this run
    double _stepSince = 0.0;
    double _readySince = -1.0;
    double _tappedAt = 0.0;
    bool _tapped = false;
    bool _shoppedThisVisit = false;
    bool _pressing = false;
    glm::vec2 _pointer{0.0f};
};

}  // namespace splashrun
