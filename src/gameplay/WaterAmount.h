#pragma once
// The water tank on the runner's back: its level runs from -2 (empty) to 2
// (full) and is shown through the "_WaterFill" property of the inside
// water's own material instance.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace splashrun {
using namespace engine;


class WaterAmount final : public Component {
public:
    static constexpr float MIN_WATER = -2.0f;
    static constexpr float MAX_WATER = 2.0f;
    // At or below this the tank counts as empty.
    static constexpr float EMPTY_LEVEL = -1.999f;
    static constexpr const char* FILL_PROPERTY = "_WaterFill";

    Ref<SceneObject> insideWater;
    float currentWaterAmount = MAX_WATER;

    static void Reflect(Reflector<WaterAmount>& r);

    // Adds `amount` (negative drains), clamped to the tank's range.
    void ChangeWaterAmount(float amount);
    bool isEmpty() const { return currentWaterAmount <= EMPTY_LEVEL; }
    // The material instance that shows the level; null without insideWater's renderer.
    Material* water() const;

protected:
    void OnCreate() override;

private:
    void ShowLevel();
    Ref<MeshRenderer> _renderer;  // insideWater's; its material() is this tank's own instance
};

}  // namespace splashrun
