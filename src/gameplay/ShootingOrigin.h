#pragma once
// The point the water pushes from: the runner template's player control
// (PlayerControl) derives from this. With none in the scene the push runs
// from the world origin.
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class ShootingOrigin : public Component {};

}  // namespace splashrun
