/*
 * Reads the level's coin count from Money every frame and rewrites the label only when the number
 * differs from the last one written.
 */
#include "screens/LevelCoinCounter.h"

#include "core/Money.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

#include <string>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LevelCoinCounter);

void LevelCoinCounter::Reflect(Reflector<LevelCoinCounter>& r) { r.Field("label", &LevelCoinCounter::label); }

// No ordinary count equals -1, so the next Update writes the label even when the count is 0.
void LevelCoinCounter::OnEnabled() { _shown = -1; }

void LevelCoinCounter::Update() {
    const Money* money = Singleton<Money>::Find();
    Show(money ? money->moneyCollectedThisLevel : 0);
}

void LevelCoinCounter::Show(int coins) {
    if (coins == _shown) return;
    _shown = coins;
    if (Text* text = label.Get()) text->text = std::to_string(coins);
}

}  // namespace splashrun
