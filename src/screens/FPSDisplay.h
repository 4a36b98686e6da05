#pragma once
// The frame-time label of the developer overlay: the smoothed real frame
// time and its rate, "16.7 ms (60 fps)", drawn while the overlay is up.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <string>

namespace splashrun {
using namespace engine;

class FPSDisplay final : public Component {
public:
    static void Reflect(Reflector<FPSDisplay>& r);

    // The label's text for a smoothed frame time in seconds; 0 fps for 0.
    static std::string Format(float deltaTime);
    float smoothedSeconds() const { return deltaTime; }

protected:
    void Update() override;
    void OnAfterUpdate() override;

private:
    float deltaTime = 0.0f;
};

}  // namespace splashrun
