#pragma once
// The mark on the menu's DAILY control: shown while a day's reward is due.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace splashrun {
using namespace engine;

class DailyBadge final : public Component {
public:
    Ref<SceneObject> badge;

    static void Reflect(Reflector<DailyBadge>& r);

protected:
    void Update() override;
};

}  // namespace splashrun
