/*
 * Rasterises a mesh in software, without perspective. Vertices are turned into view space, their
 * bounds are fitted to the square, and triangles are filled with a depth test into a grid finer
 * than the picture. A second pass puts a rim round the silhouette and a third averages the samples
 * into pixels. Depth and colour share one layout with row 0 at the bottom, flipped only when
 * pixels are written. A sample's alpha tells the passes whether anything was drawn there.
 */
#include "platform/render/MeshPortrait.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

constexpr int SUPERSAMPLE = 3;        // samples per pixel along each axis, for smooth edges
constexpr float MARGIN = 0.08f;       // of the picture on each side
// Three samples make one pixel while SUPERSAMPLE is 3; changing that alone changes the rim's width
// in the picture.
constexpr int RIM_SAMPLES = 3;        // rim width in samples
const glm::vec4 RIM_COLOR{0.08f, 0.09f, 0.18f, 0.75f};
// Points towards the light in view space, so the light stays fixed to the picture and does not
// turn with the mesh.
const glm::vec3 LIGHT = glm::normalize(glm::vec3(-0.45f, 0.75f, 0.55f));

// Twice the signed area of triangle a, b, p, positive when p lies left of a to b with y up. For
// (0,0), (4,0), (0,3) it is 12.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

TextureData MeshPortrait::Draw(const MeshData& mesh, int size) {
    TextureData picture(size, size);
    if (mesh.positions.empty() || size <= 0) return picture;
    // The yaw on the right acts first, about the mesh's own up axis; the pitch then tips the front
    // downwards.
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(PITCH_DEGREES), glm::vec3(1, 0, 0)) *
                           glm::rotate(glm::mat4(1.0f), glm::radians(-YAW_DEGREES), glm::vec3(0, 1, 0));
    std::vector<glm::vec3> view(mesh.positions.size());
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (size_t i = 0; i < view.size(); ++i) {
        view[i] = glm::vec3(turn * glm::vec4(mesh.positions[i], 1.0f));
        low = glm::min(low, glm::vec2(view[i]));
        high = glm::max(high, glm::vec2(view[i]));
    }
    const int samples = size * SUPERSAMPLE;
    // Keeps the division below from failing when all vertices fall on one point of the picture.
    const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-6f));
    // One scale for both axes, set by the longer side, keeps the proportions. At size 128 there
    // are 384 samples, of which the longer side fills 84 percent, about 322.
    const float scale = static_cast<float>(samples) * (1.0f - 2.0f * MARGIN) / std::max(extent.x, extent.y);
    const glm::vec2 centre = (low + high) * 0.5f;
    auto toSamples = [&](glm::vec3 p) {
        return glm::vec2((p.x - centre.x) * scale + samples * 0.5f, (p.y - centre.y) * scale + samples * 0.5f);
    };

    std::vector<float> depth(static_cast<size_t>(samples) * samples, std::numeric_limits<float>::lowest());
    std::vector<glm::vec4> colour(depth.size(), glm::vec4(0.0f));
    // One or two leftover indices are ignored. Every index must be below positions.size().
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
        const glm::vec3 a = view[ia], b = view[ib], c = view[ic];
        glm::vec3 normal = glm::cross(b - a, c - a);
        // A triangle without area has no direction, and normalising its zero vector would give
        // NaN.
        if (glm::length(normal) < 1e-12f) continue;
        normal = glm::normalize(normal);
        if (normal.z < 0.0f) normal = -normal;  // lit from the viewer's side either way
        const glm::vec4 base = (mesh.colors.empty() ? glm::vec4(1.0f)
                                                    : (mesh.colors[ia] + mesh.colors[ib] + mesh.colors[ic]) / 3.0f);
        const float light = 0.55f + 0.45f * std::max(0.0f, glm::dot(normal, LIGHT));
        // Vertex alpha is dropped: a drawn sample is opaque.
        const glm::vec4 shaded(glm::vec3(base) * light, 1.0f);
        const glm::vec2 pa = toSamples(a), pb = toSamples(b), pc = toSamples(c);
        const float area = Edge(pa, pb, pc);
        // A triangle seen edge-on has a normal but no area in the picture, and the weights divide
        // by that area.
        if (std::abs(area) < 1e-9f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
        const int x1 = std::min(samples - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
        const int y1 = std::min(samples - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                // Dividing by the signed area makes inside weights positive for either winding, so
                // both sides are drawn. With corners (0,0), (4,0), (0,4) and p at (0.5,0.5) the
                // weights are 0.75, 0.125 and 0.125.
                const float wa = Edge(pb, pc, p) / area, wb = Edge(pc, pa, p) / area, wc = Edge(pa, pb, p) / area;
                if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
                const float z = wa * a.z + wb * b.z + wc * c.z;
                const size_t at = static_cast<size_t>(y) * samples + x;
                // Larger z is nearer the viewer; on a tie the earlier triangle stays.
                if (z <= depth[at]) continue;
                depth[at] = z;
                colour[at] = shaded;
            }
        }
    }
    // The rim: empty samples near a drawn one, so a light item reads on a light tile.
    std::vector<glm::vec4> rimmed = colour;
    for (int y = 0; y < samples; ++y) {
        for (int x = 0; x < samples; ++x) {
            const size_t at = static_cast<size_t>(y) * samples + x;
            if (colour[at].a > 0.0f) continue;
            bool near = false;
            for (int dy = -RIM_SAMPLES; dy <= RIM_SAMPLES && !near; ++dy) {
                for (int dx = -RIM_SAMPLES; dx <= RIM_SAMPLES && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < samples && ny < samples && dx * dx + dy * dy <= RIM_SAMPLES * RIM_SAMPLES &&
                           colour[static_cast<size_t>(ny) * samples + nx].a > 0.0f;
                }
            }
            // Written to the copy while the search reads colour, so the rim cannot grow from
            // itself.
            if (near) rimmed[at] = RIM_COLOR;
        }
    }
    // Each pixel averages its samples, colour weighted by coverage.
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            glm::vec3 sum(0.0f);
            float alpha = 0.0f;
            for (int sy = 0; sy < SUPERSAMPLE; ++sy) {
                for (int sx = 0; sx < SUPERSAMPLE; ++sx) {
                    const glm::vec4 s = rimmed[static_cast<size_t>(py * SUPERSAMPLE + sy) * samples + px * SUPERSAMPLE + sx];
                    sum += glm::vec3(s) * s.a;
                    alpha += s.a;
                }
            }
            const float n = static_cast<float>(SUPERSAMPLE * SUPERSAMPLE);
            // One opaque red sample among nine gives full red at alpha 1/9, not a darkened red.
            const glm::vec4 pixel = alpha > 0.0f ? glm::vec4(sum / alpha, alpha / n) : glm::vec4(0.0f);
            picture.SetPixel(px, size - 1 - py, pixel);  // rows run from the top
        }
    }
    return picture;
}

}  // namespace engine
