#pragma once
// The coin a downed enemy drops: it flies to 8 m ahead of where the player
// stands when it appears and shrinks away, staying at scale 0.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace splashrun {
using namespace engine;

class CoinMover final : public Component {
public:
    static constexpr float AHEAD = 8.0f;            // metres along +z past the player
    static constexpr float FLIGHT_SECONDS = 0.6f;
    static constexpr float SHRINK_SECONDS = 1.0f;

    Ref<SceneObject> player;  // looked up at creation

    static void Reflect(Reflector<CoinMover>&) {}

    const Sequence& flight() const { return _flight; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Sequence _flight;
};

}  // namespace splashrun
