/*
 * Collects one camera's draws and issues them in an order that suits depth testing and blending.
 * Begin() copies the camera and environment and resets the queues; the Submit calls then only
 * record items, with a depth along the camera's forward axis, and append particle, trail and disc
 * vertices to one shared list. Flush() sorts, uploads that list once and draws. Clear() acts at
 * once, so it belongs between Begin() and Flush(), while DrawSky() just sets a flag. Begin() must
 * come before any submission, since the depths use its camera and it empties the queues.
 */
#include "platform/render/ForwardRenderer.h"

#include "platform/render/ColorCurves.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/TextureFactory.h"
#include "platform/render/TrailGeometry.h"

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <limits>

namespace engine {

ForwardRenderer::ForwardRenderer(const ShaderLibrary& shaders) : _shaders(shaders) {
    _white = Texture::Upload(TextureFactory::Solid(glm::vec4(1.0f)), Texture::Wrap::Repeat, false);
    _softCircle = Texture::Upload(TextureFactory::SoftCircle(64, 0.35f), Texture::Wrap::Clamp);
    // The sky triangle reads no vertex buffers, but a core GL profile still wants a vertex array
    // bound to draw.
    glGenVertexArrays(1, &_emptyVao);
}

ForwardRenderer::~ForwardRenderer() { glDeleteVertexArrays(1, &_emptyVao); }

void ForwardRenderer::Begin(const CameraView& camera, const RenderEnvironment& environment, float time) {
    // Both are copies, but the environment's sky material is a pointer and has to live until
    // Flush().
    _camera = camera;
    _environment = environment;
    _time = time;
    // Forgetting the prepared programs makes each one receive this frame's camera, light and time
    // on its first use.
    _prepared.clear();
    _opaque.clear();
    _transparent.clear();
    _transient.clear();
    _skyPending = false;
    _stats = {};
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind clockwise as seen from outside (see CameraView).
    glFrontFace(GL_CW);
}

void ForwardRenderer::Clear(glm::vec4 color) {
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear obeys the depth mask, so with writes off the old depth values would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const ShaderProgram& ForwardRenderer::Prepare(const std::string& shader) {
    const ShaderProgram& program = _shaders.Get(shader);
    program.Use();
    // Uniforms stay with their program, so the per-frame values are set once per frame. The
    // program is made current before this test, because another one may have been in use since.
    if (std::find(_prepared.begin(), _prepared.end(), &program) != _prepared.end()) return program;
    _prepared.push_back(&program);
    const RenderEnvironment& env = _environment;
    program.Set("uViewProj", _camera.ViewProjection());
    program.Set("uCameraPos", _camera.position);
    // The sky pass gets the same direction without the minus sign. sunDirection must not be zero,
    // as it cannot be normalized.
    program.Set("uLightDir", -glm::normalize(env.sunDirection));
    // Lighting is done on linear light; the authored colours are sRGB.
    program.Set("uLightColor", env.hasSun ? ColorCurves::ToLinear(env.sunColor) * env.sunIntensity : glm::vec3(0.0f));
    program.Set("uAmbientSky", ColorCurves::ToLinear(env.ambientSky));
    program.Set("uAmbientGround", ColorCurves::ToLinear(env.ambientGround));
    program.Set("uFogColor", env.fogColor);
    program.Set("uFogRange", env.fog ? glm::vec2(env.fogStart, env.fogEnd) : glm::vec2(0.0f));
    program.Set("uTime", _time);
    program.Set("uMainTex", 0);
    if (program.Has("uPointCount")) {
        glm::vec4 positions[RenderEnvironment::MAX_POINT_LIGHTS];
        glm::vec4 colors[RenderEnvironment::MAX_POINT_LIGHTS];
        // Lights beyond the limit are dropped in list order, not by distance or brightness.
        const int count = std::min<int>(static_cast<int>(env.pointLights.size()), RenderEnvironment::MAX_POINT_LIGHTS);
        for (int i = 0; i < count; ++i) {
            const PointLightData& light = env.pointLights[static_cast<size_t>(i)];
            // The lower bound keeps a light with zero range from passing a zero to the shader.
            positions[i] = glm::vec4(light.position, std::max(light.range, 1e-3f));
            colors[i] = glm::vec4(ColorCurves::ToLinear(light.color) * light.intensity, 1.0f);
        }
        program.Set("uPointCount", count);
        if (count > 0) {
            program.SetArray("uPointPosRange", positions, count);
            program.SetArray("uPointColor", colors, count);
        }
    }
    return program;
}

void ForwardRenderer::ApplyMaterial(const ShaderProgram& program, const Material& material) {
    program.Set("uColor", material.color);
    program.Set("uMainTexST", glm::vec4(material.mainTextureScale, material.mainTextureOffset));
    (material.mainTexture ? material.mainTexture : _white)->Bind(0);
    program.Set("uTextured", material.mainTexture ? 1 : 0);
    // A value set for the previous material would otherwise linger in the shared program, so the
    // shader's defaults are restored wherever this material has no float of its own.
    for (const auto& [name, value] : _shaders.Defaults(material.shader)) {
        if (!material.HasFloat(name)) program.Set(name, value);
    }
    for (const auto& [name, value] : material.floats()) {
        if (program.Has(name)) program.Set(name, value);
    }
    for (const auto& [name, value] : material.colors()) {
        if (program.Has(name)) program.Set(name, value);
    }
}

void ForwardRenderer::DrawSky() { _skyPending = true; }

void ForwardRenderer::DrawSkyNow() {
    const ShaderProgram& program = Prepare("Sky");
    const RenderEnvironment& env = _environment;
    const Material* sky = env.skyMaterial;
    const glm::vec4 tint = sky ? sky->color : glm::vec4(1.0f);
    // The inverse takes screen corners back to world space, from which a view direction per pixel
    // can be found.
    program.Set("uInvViewProj", glm::inverse(_camera.ViewProjection()));
    program.Set("uTopColor", sky ? sky->GetColor("_TopColor", env.skyTop) * tint : env.skyTop);
    program.Set("uHorizonColor", sky ? sky->GetColor("_HorizonColor", env.skyHorizon) * tint : env.skyHorizon);
    program.Set("uBottomColor", sky ? sky->GetColor("_BottomColor", env.skyBottom) * tint : env.skyBottom);
    program.Set("uSunDir", glm::normalize(env.sunDirection));
    program.Set("uSunColor", env.hasSun ? env.sunColor * env.sunIntensity : glm::vec3(0.0f));
    const bool textured = sky && sky->mainTexture;
    program.Set("uUseTexture", textured ? 1 : 0);
    if (textured) {
        sky->mainTexture->Bind(0);
        program.Set("uMainTexST", glm::vec4(sky->mainTextureScale, sky->mainTextureOffset));
    }
    // The sky must not write depth, or it could hide the transparent items drawn after it. The
    // depth test stays on, so opaque pixels are kept.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    ++_stats.drawCalls;
    _stats.triangles += 1;
}

void ForwardRenderer::Submit(const Mesh& mesh, const Material& material, const glm::mat4& model) {
    // The middle of the bounds stands for the whole mesh in sorting, so large or interlocking
    // transparent meshes are ordered only roughly.
    const glm::vec3 centre = glm::vec3(model * glm::vec4((mesh.boundsMin() + mesh.boundsMax()) * 0.5f, 1.0f));
    const float depth = glm::dot(centre - _camera.position, _camera.forward());
    Item item{&mesh, &material, model, depth, 0, mesh.indexCount(), false};
    (material.transparent ? _transparent : _opaque).push_back(item);
}

void ForwardRenderer::SubmitParticles(const ParticleSystem& system, const glm::mat4& emitter,
                                      const Material& material) {
    if (system.particleCount() == 0) return;
    const glm::mat3 rotation = glm::mat3_cast(_camera.rotation);
    // A position in the list is stored, not a pointer, because the list may reallocate as more
    // vertices are added.
    const auto first = static_cast<int>(_transient.size());
    // The camera's right and up axes turn the quads towards the viewer; the count below is
    // whatever this call appended.
    system.BuildBillboards(emitter, rotation[0], rotation[1], _transient);
    const float depth = glm::dot(glm::vec3(emitter[3]) - _camera.position, _camera.forward());
    _transparent.push_back({nullptr, &material, glm::mat4(1.0f), depth, first,
                            static_cast<int>(_transient.size()) - first, system.settings.additive});
}

void ForwardRenderer::SubmitDisc(const ShadowDisc& disc) {
    if (disc.darkness <= 0.0f || disc.radius <= 0.0f) return;
    // Lifted a little off the ground so it never fights the road for depth.
    const glm::vec3 c = disc.centre + glm::vec3(0.0f, SHADOW_LIFT, 0.0f);
    const float r = disc.radius;
    const glm::vec4 shade(disc.tint, std::min(disc.darkness, 1.0f));
    // Corners go round the square in the ground plane: radius 2 at the origin gives (-2, -2), (2,
    // -2), (2, 2), (-2, 2) in x and z, at height 0.02. The uv range 0 to 1 spans the soft circle,
    // which rounds off the square.
    const ColorVertex a{c + glm::vec3(-r, 0, -r), {0, 0}, shade}, b{c + glm::vec3(r, 0, -r), {1, 0}, shade},
        d{c + glm::vec3(r, 0, r), {1, 1}, shade}, e{c + glm::vec3(-r, 0, r), {0, 1}, shade};
    const auto first = static_cast<int>(_transient.size());
    _transient.insert(_transient.end(), {a, b, d, a, d, e});
    // Drawn before every other see-through thing: it belongs to the ground.
    _transparent.push_back({nullptr, &_shadowMaterial, glm::mat4(1.0f), std::numeric_limits<float>::max(), first, 6,
                            false});
}

void ForwardRenderer::SubmitTrail(const TrailGeometry& trail, float now, const Material& material) {
    // A ribbon needs at least one segment; this also guarantees that back() below has a point.
    if (trail.points().size() < 2) return;
    const auto first = static_cast<int>(_transient.size());
    trail.BuildRibbon(_camera.position, now, _transient);
    // The whole ribbon is sorted by its last point, however far the rest stretches.
    const float depth = glm::dot(trail.points().back().position - _camera.position, _camera.forward());
    _transparent.push_back({nullptr, &material, glm::mat4(1.0f), depth, first,
                            static_cast<int>(_transient.size()) - first, false});
}

void ForwardRenderer::DrawItem(const Item& item) {
    const Material& material = *item.material;
    // Without a mesh the vertices come from the stream buffer, which Flush() has filled by now,
    // and they are already in world space, so no model matrix is set.
    if (!item.mesh) {
        const ShaderProgram& program = Prepare("Particle");
        program.Set("uColor", material.color);
        (material.mainTexture ? material.mainTexture : _softCircle)->Bind(0);
        glDisable(GL_CULL_FACE);
        // Additive particles add their light to the picture without dimming what is behind; the
        // others cover it by their alpha.
        glBlendFunc(GL_SRC_ALPHA, item.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        _stream.Draw(item.first, item.count);
        ++_stats.drawCalls;
        _stats.triangles += item.count / 3;
        return;
    }
    const ShaderProgram& program = Prepare(material.shader);
    ApplyMaterial(program, material);
    program.Set("uModel", item.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // multiplies a normal's x by 0.5. A model scaled to zero on an axis has no inverse.
    program.Set("uNormalMatrix", glm::mat4(glm::transpose(glm::inverse(glm::mat3(item.model)))));
    // The tank is cut open at its fill level, so its inside must show.
    const bool twoSided = material.doubleSided || material.shader == "WaterTank";
    // Set both ways for each mesh, because the item before may have left culling off.
    twoSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    // A mirroring scale turns the winding round.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0.0f ? GL_CCW : GL_CW);
    item.mesh->Draw();
    ++_stats.drawCalls;
    _stats.triangles += item.count / 3;
}

void ForwardRenderer::Flush() {
    // Near to far, so the depth test rejects hidden pixels before they are shaded (software
    // GL pays for every shaded pixel). Stable: equal depths keep the submission order, and
    // coplanar surfaces resolve the same way every run.
    std::stable_sort(_opaque.begin(), _opaque.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    for (const Item& item : _opaque) DrawItem(item);
    // The sky last among the opaque: it is only shaded where nothing covers it.
    if (_skyPending) DrawSkyNow();
    _skyPending = false;

    // Blending needs what lies behind to be drawn first, hence far to near. Discs carry the
    // largest float as depth and so come before the rest, in submission order.
    std::stable_sort(_transparent.begin(), _transparent.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    // One upload serves every transient item, and it has to come before the loop, whose draws
    // address it by first and count.
    _stream.Upload(_transient);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through items are still hidden by nearer opaque ones, but do not block each other.
    glDepthMask(GL_FALSE);
    for (const Item& item : _transparent) {
        // An additive item leaves its own blend function behind, and mesh items do not set one.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        DrawItem(item);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The last item may have left the winding reversed or culling off, so both return to the state
    // Begin() set.
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    // From here the queued mesh and material pointers are no longer used.
    _opaque.clear();
    _transparent.clear();
    _transient.clear();
}

}  // namespace engine
