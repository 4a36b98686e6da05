#pragma once
// Leaves a fading ribbon behind its object as it moves.
#include "platform/math/Color.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/render/Material.h"
#include "platform/render/TrailGeometry.h"
#include "platform/scene/Component.h"

namespace engine {

class Trail : public Component {
public:
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool emitting = true;
    std::string texture = "white";

    static void Reflect(Reflector<Trail>& r);

    // Erases the ribbon drawn so far.
    void Clear() { _geometry.Clear(); }
    const TrailGeometry& geometry() const { return _geometry; }
    Material& material() { return _material; }

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnAfterUpdate() override;

private:
    TrailGeometry _geometry;
    Material _material;
};

}  // namespace engine
