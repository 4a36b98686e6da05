/*
 * Compares the badge object's own active flag with the calendar every frame; without a badge or a
 * calendar it changes nothing.
 */
#include "screens/DailyBadge.h"

#include "economy/DailyCalendar.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(DailyBadge);

void DailyBadge::Reflect(Reflector<DailyBadge>& r) { r.Field("badge", &DailyBadge::badge); }

void DailyBadge::Update() {
    SceneObject* mark = badge.Get();
    DailyCalendar* calendar = DailyCalendar::Instance();
    if (!mark || !calendar) return;
    const bool due = calendar->IsDue();
    // Activate is called only when the state has to change, not on every frame.
    if (mark->IsActiveSelf() != due) mark->Activate(due);
}

}  // namespace splashrun
