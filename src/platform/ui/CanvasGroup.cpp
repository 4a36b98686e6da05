/*
 * Registers the group component and exposes its alpha, interaction, raycast and nesting settings
 * to reflection as plain fields.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/reflect/TypeRegistry.h"

void CanvasGroup::Reflect(Reflector<CanvasGroup>& r) {
    r.Field("alpha", &CanvasGroup::alpha);
    r.Field("interactable", &CanvasGroup::interactable);
    r.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    r.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}
REGISTER_COMPONENT(CanvasGroup);
