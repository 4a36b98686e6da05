#pragma once
// A small label with the current level number, rewritten by the handler
// its authored bindings call.
#include "core/Singleton.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/ui/Text.h"

namespace splashrun {
using namespace engine;

class UILevelCounter : public Singleton<UILevelCounter> {
public:
    Ref<Text> lvlText;

    static void Reflect(Reflector<UILevelCounter>& r);

    void RenewLvlTextInf();
};

}  // namespace splashrun
