#pragma once
// Dresses the scene behind the play: its sky material and fog colour, set
// once when the component is created (after the scene's RenderSettings).
#include "platform/math/Color.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <string>

namespace splashrun {
using namespace engine;

class BackgroundManager final : public Component {
public:
    std::string SkyBoxMaterial;  // a "Material" asset with the "Sky" shader
    Color BackgroundGradientColor = Color::White();  // the fog colour

    static void Reflect(Reflector<BackgroundManager>& r);

protected:
    void OnCreate() override;
};

}  // namespace splashrun
