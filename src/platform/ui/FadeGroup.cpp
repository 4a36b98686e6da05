/*
 * Registers the group and reflects its settings, plain data that other code reads, as
 * Button::IsInteractable does walking upwards.
 */
#include "platform/ui/FadeGroup.h"

#include "platform/reflect/TypeRegistry.h"

namespace engine {

void FadeGroup::Reflect(Reflector<FadeGroup>& r) {
    r.Field("alpha", &FadeGroup::alpha);
    r.Field("interactable", &FadeGroup::interactable);
    r.Field("blocksRaycasts", &FadeGroup::blocksRaycasts);
    r.Field("ignoreParentGroups", &FadeGroup::ignoreParentGroups);
}
REGISTER_COMPONENT(FadeGroup);

}  // namespace engine
