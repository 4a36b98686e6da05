/*
 * Draws one frame of a scene, first the 3D world and then the screen layers on top. Render gathers
 * the lights into a copy of the environment, submits the enabled objects to the ForwardRenderer,
 * flushes it, and then lets the sorted layers draw through the Renderer2D. The counts from both
 * drawers are added up as the frame's stats.
 */
#include "platform/render/RenderSystem.h"

#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/ShadowBlob.h"
#include "platform/render/WetMarks.h"
#include "platform/render/Trail.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

// Adding a layer twice has no effect. Only the raw pointer is kept, so a layer must be removed
// before it is destroyed.
void RenderSystem::AddScreenLayer(ScreenLayer* layer) {
    if (std::find(_layers.begin(), _layers.end(), layer) == _layers.end()) _layers.push_back(layer);
}

void RenderSystem::RemoveScreenLayer(ScreenLayer* layer) {
    _layers.erase(std::remove(_layers.begin(), _layers.end(), layer), _layers.end());
}

bool RenderSystem::Draws() const { return Renderer::Current() && Scene::Active() == &_scene; }

void RenderSystem::Render() {
    // Reset before the early return, so a frame that isn't drawn reports zero instead of the
    // previous frame's numbers.
    _stats = {};
    _renderersDrawn = 0;
    if (!Draws()) return;
    Renderer* device = Renderer::Current();
    const glm::ivec2 size = device->BeginPicture();
    Camera::SetScreenSize(glm::vec2(size));
    Scene& s = _scene;

    // Lights go into a copy, so the scene's own environment keeps its values from frame to frame.
    // The raw sky material pointer stays valid because the skyMaterial member holds the object.
    RenderEnvironment env = environment;
    env.skyMaterial = skyMaterial.get();
    env.pointLights.clear();
    bool sunFound = false;
    for (Light* light : s.FindAll<Light>()) {
        if (!light->enabled()) continue;
        const glm::vec3 color = glm::vec3(light->color.ToVec4());
        if (light->lightType == LightType::Directional) {
            if (sunFound) continue;   // one sun; the first one wins
            sunFound = true;
            env.sunDirection = light->transform().forward();
            env.sunColor = color;
            env.sunIntensity = light->intensity;
        } else {
            env.pointLights.push_back({light->transform().position(), color, light->intensity, light->range});
        }
    }
    // Without an enabled directional light the sun is off, whatever the environment's own hasSun
    // says.
    env.hasSun = sunFound;

    ForwardRenderer& world = device->world();
    Camera* camera = Camera::main();
    if (camera) {
        world.Begin(camera->View(), env, Time::Seconds());
        // With the sky on, the clear uses the horizon colour and DrawSky then paints over it.
        world.Clear(camera->clearToSky ? env.skyHorizon : camera->backgroundColor.ToVec4());
        if (camera->clearToSky) world.DrawSky();
        RenderResources& resources = device->resources();
        const glm::vec3 eye = camera->transform().position();
        for (MeshRenderer* renderer : s.FindAll<MeshRenderer>()) {
            if (!renderer->enabled()) continue;
            // Eyes and fingers too small to see at that range cost a draw each.
            if (renderer->drawDistance > 0.0f &&
                glm::distance(renderer->transform().position(), eye) > renderer->drawDistance)
                continue;
            Material& material = renderer->drawnMaterial();
            // The material needs its GL texture before it is submitted. The mesh pointer here is
            // local, but the resource cache also holds the mesh, so it outlives this loop.
            resources.Resolve(material);
            auto mesh = resources.GetMesh(renderer->mesh, renderer->flatShading);
            world.Submit(*mesh, material, renderer->transform().localToWorldMatrix());
            ++_renderersDrawn;
        }
        for (ParticleEffect* effect : s.FindAll<ParticleEffect>()) {
            // One on a canvas is drawn with the UI.
            if (!effect->enabled() || effect->FindInAncestors<Canvas>(true)) continue;
            resources.Resolve(effect->material());
            world.SubmitParticles(effect->system(), effect->transform().localToWorldMatrix(), effect->material());
        }
        for (ShadowBlob* shadow : s.FindAll<ShadowBlob>()) {
            if (shadow->enabled()) world.SubmitDisc(shadow->Disc());
        }
        for (WetMarks* marks : s.FindAll<WetMarks>()) {
            if (!marks->enabled()) continue;
            // The arrays hold MAX_SPOTS entries, the most Collect may write; only the first count
            // are read. Each spot carries its position in xyz and the disc's size value in w.
            glm::vec4 spots[WetMarks::MAX_SPOTS];
            float wetness[WetMarks::MAX_SPOTS];
            const int count = marks->Collect(Time::Seconds(), spots, wetness);
            for (int i = 0; i < count; ++i)
                world.SubmitDisc({glm::vec3(spots[i]), spots[i].w, WetMarks::DARKNESS * wetness[i], WetMarks::TINT});
        }
        for (Trail* trail : s.FindAll<Trail>()) {
            // One on a canvas is drawn with the UI.
            if (!trail->enabled() || trail->FindInAncestors<Canvas>(true)) continue;
            resources.Resolve(trail->material());
            world.SubmitTrail(trail->geometry(), Time::Seconds(), trail->material());
        }
        world.Flush();
        // Read after Flush and assigned rather than added, so it has to come before the UI counts
        // below.
        _stats = world.stats();
    } else {
        // Without a camera the picture is still cleared, so the layers don't draw over an old
        // frame.
        world.Clear(environment.skyHorizon);
    }

    if (!_layers.empty()) {
        // Lower orders draw first and end up underneath. The stable sort keeps layers of equal
        // order in their existing sequence: A(5), B(0), C(5) becomes B, A, C, and stays so on
        // later frames.
        std::stable_sort(_layers.begin(), _layers.end(),
                         [](const ScreenLayer* a, const ScreenLayer* b) { return a->order() < b->order(); });
        Renderer2D& ui = device->ui();
        ui.Begin(glm::vec2(size));
        // A layer must not add or remove layers from DrawScreen, since that would invalidate this
        // loop's iterators.
        for (ScreenLayer* layer : _layers) layer->DrawScreen(ui, glm::vec2(size));
        ui.End();
        // The UI counts its draws in End, so they can only be added after it.
        _stats.drawCalls += ui.stats().drawCalls;
        _stats.triangles += ui.stats().triangles;
    }
}

}  // namespace engine
