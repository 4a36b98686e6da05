/*
 * Turns an earned chest into an item and shows it when the lid is open. OpenForItem does the
 * granting at once and leaves a pending flag; Update, which watches the chest's state, reveals the
 * item later. The reward therefore does not depend on the animation finishing.
 */
#include "economy/ChestDrop.h"

#include "economy/ChestOpen.h"
#include "core/EarnedDrops.h"
#include "economy/RandomItem.h"
#include "platform/prefs/Preferences.h"
#include "core/ItemRefCodec.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ChestDrop);

void ChestDrop::Reflect(Reflector<ChestDrop>& r) {
    r.Field("randomDrop", &ChestDrop::randomDrop);
    r.Field("chestOpen", &ChestDrop::chestOpen);
    r.Field("chestsLeft", &ChestDrop::chestsLeft);
    r.Field("openControl", &ChestDrop::openControl);
    r.Field("wonItem", &ChestDrop::wonItem);
    r.Field("wonPicture", &ChestDrop::wonPicture);
    r.Field("wonName", &ChestDrop::wonName);
    r.Handler("OpenForItem", &ChestDrop::OpenForItem);
}

bool ChestDrop::OpenForItem() {
    ChestOpen* chest = chestOpen.Get();
    RandomItem* pool = randomDrop.Get();
    if (!chest || !pool || chest->state() != ChestOpen::State::Closed || EarnedDrops::ChestsToOpen() < 1) return false;
    {
        // The batch spans both the grant and the spending of the chest, and closes before the
        // animation starts.
        Preferences::Batch batch;
        const ItemRef* won = pool->GetItemChest();
        // The item is drawn before the chest is spent, so an empty draw costs the player nothing.
        if (!won) return false;
        EarnedDrops::TakeChest();
        _lastWon = *won;
    }
    _revealPending = true;
    chest->OpenChest();
    // Refreshes the count and the control at once. It must follow OpenChest, because a chest still
    // Closed would clear the pending flag.
    Update();
    return true;
}

void ChestDrop::Update() {
    const int chests = EarnedDrops::ChestsToOpen();
    const ChestOpen* chest = chestOpen.Get();
    // A missing chest counts as Closed, which keeps the panel hidden.
    const ChestOpen::State state = chest ? chest->state() : ChestOpen::State::Closed;
    if (FadeGroup* group = openControl.Get()) group->interactable = chests > 0;
    if (Text* label = chestsLeft.Get()) label->text = "Chests left: " + std::to_string(chests);
    SceneObject* panel = wonItem.Get();
    if (state == ChestOpen::State::Closed) {
        // A reset chest, or an opening cut short, shows nothing won.
        _revealPending = false;
        if (panel && panel->IsActiveSelf()) panel->Activate(false);
        return;
    }
    // The flag lets the reveal run once per opening, though the chest stays Open for many frames.
    if (!_revealPending || state != ChestOpen::State::Open) return;
    _revealPending = false;
    ++_chestsShown;
    const Item* item = _lastWon.Get();
    if (Image* picture = wonPicture.Get()) picture->sprite = item ? item->picture : "";
    // If the reference finds no item, the name stored in it is shown, with no picture.
    if (Text* name = wonName.Get()) name->text = item ? item->name : _lastWon.name;
    if (panel) panel->Activate(true);
}

}  // namespace splashrun
