#pragma once
// The switching fade: a full-screen black image that darkens in 0.5 s and
// clears in 0.5 s of real time (whatever the time scale) while a screen
// changes, catching every tap meanwhile. A call during a fade goes on from
// the opacity it finds, as one fade, and taps stay blocked until it ends.
#include "core/Singleton.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

#include <functional>
#include <vector>

namespace splashrun {
using namespace engine;

class CanvasEffectManager final : public Singleton<CanvasEffectManager> {
public:
    static constexpr float HALF_SECONDS = 0.5f;  // real seconds to dark, and as many back

    Ref<Image> blackEffect;

    static void Reflect(Reflector<CanvasEffectManager>& r);

    void BlackEffectForSwitching();
    // The same fade; `atDark` runs once the screen is fully dark (a screen
    // change). Changes asked for during a fade all run at its dark moment.
    void BlackEffectForSwitching(std::function<void()> atDark);
    bool running() const { return inActive; }
    float opacity() const { return alphaCannalEffect; }

protected:
    void OnAfterUpdate() override;

private:
    void EnableCkick();
    void RunAtDark();
    Tween FadeTo(float alpha);

    float alphaCannalEffect = 0.0f;
    bool inActive = false;
    Sequence _fade;
    std::vector<std::function<void()>> _atDark;
};

}  // namespace splashrun
