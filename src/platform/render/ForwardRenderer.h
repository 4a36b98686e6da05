#pragma once
// Draws one camera's view: queued opaque meshes near to far, the sky behind them,
// then transparent meshes, particles and trails from far to near. Queued pointers must
// stay alive until Flush() in the same frame.
#include "platform/render/CameraView.h"
#include "platform/render/ColorVertex.h"
#include "platform/render/DrawStats.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderEnvironment.h"
#include "platform/render/ShadowBlob.h"
#include "platform/render/StreamBuffer.h"

#include <memory>
#include <vector>

namespace engine {

class ShaderLibrary;
class ShaderProgram;
class ParticleSystem;
class TrailGeometry;

class ForwardRenderer {
public:
    explicit ForwardRenderer(const ShaderLibrary& shaders);
    ~ForwardRenderer();
    ForwardRenderer(const ForwardRenderer&) = delete;
    ForwardRenderer& operator=(const ForwardRenderer&) = delete;

    // Starts a frame for this camera (its viewportSize is the target size in pixels).
    void Begin(const CameraView& camera, const RenderEnvironment& environment, float time);
    void Clear(glm::vec4 color);
    // The sky is drawn in Flush, after the opaque meshes, where nothing else covers it.
    void DrawSky();
    void Submit(const Mesh& mesh, const Material& material, const glm::mat4& model);
    void SubmitParticles(const ParticleSystem& system, const glm::mat4& emitter, const Material& material);
    void SubmitTrail(const TrailGeometry& trail, float now, const Material& material);
    // A soft dark disc lying flat on the ground: a shadow, a wet patch.
    void SubmitDisc(const ShadowDisc& disc);
    void Flush();
    DrawStats& stats() { return _stats; }

private:
    struct Item {
        const Mesh* mesh;   // nullptr for particles and trails (transient vertices)
        const Material* material;
        glm::mat4 model;
        float depth;
        int first, count;
        bool additive;
    };
    static constexpr float SHADOW_LIFT = 0.02f;   // world units above the ground

    const ShaderProgram& Prepare(const std::string& shader);
    void ApplyMaterial(const ShaderProgram& program, const Material& material);
    void DrawItem(const Item& item);
    void DrawSkyNow();

    const ShaderLibrary& _shaders;
    CameraView _camera;
    RenderEnvironment _environment;
    float _time = 0.0f;
    std::vector<const ShaderProgram*> _prepared;
    std::vector<Item> _opaque, _transparent;
    std::vector<ColorVertex> _transient;
    StreamBuffer _stream;
    std::shared_ptr<Texture> _white, _softCircle;
    Material _shadowMaterial;   // white: the vertices carry the shade
    unsigned _emptyVao = 0;
    bool _skyPending = false;
    DrawStats _stats;
};

}  // namespace engine
