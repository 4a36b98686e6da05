/*
 * Runs a spin in two stages. SpinForItem picks the source, has it grant the item, takes the spin
 * and sets _waitingForRest; Update then polls the wheel and shows the item's name once its phase
 * is Idle. The item is therefore granted while the wheel still turns, and only the announcement
 * waits.
 */
#include "economy/WheelSpinDrop.h"

#include "core/GameConfig.h"
#include "core/EarnedDrops.h"
#include "economy/FortuneWheel.h"
#include "economy/RailsDrop.h"
#include "economy/RandomItem.h"
#include "platform/prefs/Preferences.h"
#include "core/ItemRefCodec.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <string>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(WheelSpinDrop);

void WheelSpinDrop::Reflect(Reflector<WheelSpinDrop>& r) {
    r.Field("railsDrop", &WheelSpinDrop::railsDrop);
    r.Field("randomDrop", &WheelSpinDrop::randomDrop);
    r.Field("spinsLeft", &WheelSpinDrop::spinsLeft);
    r.Field("spinControl", &WheelSpinDrop::spinControl);
    r.Field("wonLabel", &WheelSpinDrop::wonLabel);
    r.Handler("SpinForItem", &WheelSpinDrop::SpinForItem);
}

void WheelSpinDrop::OnFirstFrame() {
    // Read once and kept, because SpinForItem overwrites railsDropIndex and adds the spins taken
    // to this starting value each time.
    if (const GameConfig* config = GameConfig::Instance()) _welcomeStart = config->RailsDropSettings.railsDropIndex;
}

void WheelSpinDrop::OnEnabled() {
    // A result still waiting when the screen was last closed is not announced or counted in
    // _spinsAtRest.
    _waitingForRest = false;
    if (Text* label = wonLabel.Get()) label->sceneObject().Activate(false);
    ShowCounts();
}

bool WheelSpinDrop::SpinForItem() {
    if (EarnedDrops::WheelSpins() < 1) return false;
    // Opened before the source is asked for an item, so the grant's writes and TakeWheelSpin fall
    // inside the same batch.
    Preferences::Batch batch;
    const ItemRef* won = nullptr;
    if (EarnedDrops::NextSpinIsWelcome()) {
        GameConfig* config = GameConfig::Instance();
        RailsDrop* rails = railsDrop.Get();
        if (!config || !rails) return false;
        // The welcome order goes on where the last launch left it.
        const int count = static_cast<int>(config->RailsDropSettings.railsDropObjects.size());
        if (count > 0) {
            // With a start of 2, 3 spins taken and 4 entries, the position is 5 % 4 = 1. A
            // negative start can leave a negative remainder: -3 + 1 gives -2, which the next line
            // turns into 2.
            const int position = (_welcomeStart + EarnedDrops::WheelSpinsTaken()) % count;
            config->RailsDropSettings.railsDropIndex = position < 0 ? position + count : position;
        }
        won = rails->GetItemRailFortuneWheel();
    } else if (RandomItem* pool = randomDrop.Get()) {
        won = pool->GetItemFortuneWheel();
    }
    // Null means that the source granted nothing, so the method leaves before a spin is taken.
    if (!won) return false;
    EarnedDrops::TakeWheelSpin();
    // Copied, because Update needs the item frames later, when won is out of scope.
    _lastWon = *won;
    _waitingForRest = true;
    if (Text* label = wonLabel.Get()) label->sceneObject().Activate(false);
    ShowCounts();
    return true;
}

// The counts are shown on opening and after each spin: nothing else changes
// them while the screen shows, and each read is a store query.
void WheelSpinDrop::Update() {
    if (!_waitingForRest) return;
    const FortuneWheel* wheel = Singleton<FortuneWheel>::Find();
    if (!wheel || wheel->phase() != FortuneWheel::Phase::Idle) return;
    _waitingForRest = false;
    ++_spinsAtRest;
    if (Text* label = wonLabel.Get()) {
        const Item* item = _lastWon.Get();
        label->text = "You won: " + (item ? item->name : _lastWon.name);
        label->sceneObject().Activate(true);
    }
}

void WheelSpinDrop::ShowCounts() {
    const int spins = EarnedDrops::WheelSpins();
    if (FadeGroup* group = spinControl.Get()) group->interactable = spins > 0;
    if (Text* label = spinsLeft.Get()) label->text = "Spins left: " + std::to_string(spins);
}

}  // namespace splashrun
