#pragma once
// The coins of the attempt under way, in the run's top bar.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace splashrun {
using namespace engine;

class LevelCoinCounter final : public Component {
public:
    Ref<Text> label;

    static void Reflect(Reflector<LevelCoinCounter>& r);

protected:
    void OnEnabled() override;
    void Update() override;

private:
    void Show(int coins);
    int _shown = -1;
};

}  // namespace splashrun
