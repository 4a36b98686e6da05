#pragma once
// On a screen that lets the 3D scene show through (the single chest): while
// it is on, every canvas drawn below its own is off, neither drawn nor
// pressed, so only the scene and this screen show. They come back as they
// were when it goes off. The canvases' objects stay active: nothing on them
// is disabled or enabled by the cover.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <vector>

namespace engine {
class Canvas;
}

namespace splashrun {
using namespace engine;

class ScreenCover final : public Component {
public:
    Ref<Canvas> canvas;  // the screen's own canvas

    static void Reflect(Reflector<ScreenCover>& r);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<Ref<Canvas>> _covered;
};

}  // namespace splashrun
