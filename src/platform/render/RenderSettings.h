#pragma once
// The scene's sky, fog and ambient light, authored once per scene. When it wakes it
// writes its values into the scene's RenderSystem; code may change them there later
// (a backdrop that sets the fog colour and the sky material).
#include "platform/math/Color.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace engine {

class RenderSettings : public Component {
public:
    Color skyTopColor{0.24f, 0.56f, 0.96f, 1.0f};
    Color skyHorizonColor{0.72f, 0.88f, 1.0f, 1.0f};
    Color skyBottomColor{0.62f, 0.76f, 0.92f, 1.0f};
    std::string skyMaterial;   // a "Material" asset with the "Sky" shader; overrides the colours
    bool fog = true;
    Color fogColor{0.72f, 0.88f, 1.0f, 1.0f};
    float fogStart = 25.0f;
    float fogEnd = 90.0f;
    Color ambientSkyColor{0.55f, 0.62f, 0.78f, 1.0f};
    Color ambientGroundColor{0.42f, 0.36f, 0.40f, 1.0f};

    static void Reflect(Reflector<RenderSettings>& r);

protected:
    void OnCreate() override;
};

}  // namespace engine
