/*
 * Keeps a label and a button in step with one of two earned-drop counts. Show runs on enabling and
 * on every update, and touches them only when the count differs from the one last shown.
 */
#include "economy/DropCountBadge.h"

#include "core/EarnedDrops.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(DropCountBadge);

void DropCountBadge::Reflect(Reflector<DropCountBadge>& r) {
    r.Field("counts", &DropCountBadge::counts);
    r.Field("label", &DropCountBadge::label);
    r.Field("control", &DropCountBadge::control);
}

void DropCountBadge::Show() {
    const int count = counts == EarnedDrop::WheelSpins ? EarnedDrops::WheelSpins() : EarnedDrops::ChestsToOpen();
    // The cached count starts at -1, so a first count of 0 still gets written and switches the
    // button off.
    if (count == _shown) return;
    _shown = count;
    if (Text* text = label.Get()) text->text = std::to_string(count);
    if (Button* button = control.Get()) button->interactable = count > 0;
}

}  // namespace splashrun
