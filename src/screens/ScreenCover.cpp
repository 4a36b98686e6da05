/*
 * Turns off the root canvases sorted below its own while enabled, and records them so that
 * OnDisabled can turn the same ones back on.
 */
#include "screens/ScreenCover.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ScreenCover);

void ScreenCover::Reflect(Reflector<ScreenCover>& r) { r.Field("canvas", &ScreenCover::canvas); }

void ScreenCover::OnEnabled() {
    const Canvas* own = canvas.Get();
    if (!own) return;
    for (Canvas* other : scene().FindAll<Canvas>()) {
        // A canvas that is already off is not recorded, so OnDisabled won't switch on one this
        // cover did not hide.
        if (other == own || !other->enabled() || !other->isRoot() || other->sortOrder >= own->sortOrder) continue;
        other->SetEnabled(false);
        _covered.push_back(other);
    }
}

void ScreenCover::OnDisabled() {
    for (const Ref<Canvas>& covered : _covered)
        if (Canvas* other = covered.Get()) other->SetEnabled(true);
    _covered.clear();
}

}  // namespace splashrun
