#include "gameplay/ClosingWall.h"

#include "gameplay/ObstacleButton.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ClosingWall);

void ClosingWall::Reflect(Reflector<ClosingWall>& r) {
    r.Field("openSeconds", &ClosingWall::openSeconds, {.unit = "s"});
    r.Field("closeSeconds", &ClosingWall::closeSeconds, {.unit = "s"});
}

void ClosingWall::OnFirstFrame() { _standing = transform().position(); }

void ClosingWall::Pressed() {
    // The button's own tween sinks the wall; a rise under way would fight it.
    _rise.Kill();
    _rise = Tweens::Move(transform(), _standing, std::max(closeSeconds, 0.0f)).WithDelay(RiseDelay()).WithEase(Ease::InQuad);
}

// Never before the button's sinking is over: two tweens would pull the wall both ways.
float ClosingWall::RiseDelay() const { return std::max(openSeconds, ObstacleButton::DROP_SECONDS); }

}  // namespace splashrun
