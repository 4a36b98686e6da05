#pragma once
// The scene's rendering: each frame draws the enabled mesh renderers, particle effects
// and trails of active objects with the main camera, the scene's lights, sky and fog,
// then the screen layers. Needs a Renderer (a GL context); without one it draws nothing.
#include "platform/render/DrawStats.h"
#include "platform/render/Material.h"
#include "platform/render/RenderEnvironment.h"

#include <memory>
#include <vector>

namespace engine {

class Scene;
class ScreenLayer;

class RenderSystem final {
public:
    explicit RenderSystem(Scene& scene) : _scene(scene) {}
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Sky colours, fog and ambient; lights are gathered from Light components each frame.
    RenderEnvironment environment;
    std::shared_ptr<Material> skyMaterial;   // the "Sky" material when set

    // Whether this frame draws: a renderer exists and this scene is the active one.
    bool Draws() const;
    void Render();
    void AddScreenLayer(ScreenLayer* layer);
    void RemoveScreenLayer(ScreenLayer* layer);
    // What the last frame cost; zero when nothing could be drawn.
    const DrawStats& lastFrameStats() const { return _stats; }
    int renderersDrawn() const { return _renderersDrawn; }

private:
    Scene& _scene;
    std::vector<ScreenLayer*> _layers;
    DrawStats _stats;
    int _renderersDrawn = 0;
};

}  // namespace engine
