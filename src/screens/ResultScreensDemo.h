#pragma once
// Plays the result screens over a scene to look at them: the win screen at
// start with `coins` in the level coin counter; its continue button (bound
// to ShowLoss in the demo scene) fades out and brings up the lose screen.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class ResultScreensDemo final : public Component {
public:
    int coins = 107;
    float lossDelay = 0.6f;  // seconds from continue to the lose screen

    static void Reflect(Reflector<ResultScreensDemo>& r);

    void ShowLoss();
    void FadeOut();

protected:
    void OnFirstFrame() override;

private:
    Routine LoseLater();
};

}  // namespace splashrun
