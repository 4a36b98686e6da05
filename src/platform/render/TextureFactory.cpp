/*
 * Paints textures pixel by pixel on the CPU and returns each by value, with no state kept between
 * calls. The patterns choose or mix colours by position, while the shapes put their coverage in
 * alpha. Most shapes measure a distance from the pixel's centre and ramp alpha across the edge;
 * Star and Wedge count how many of 16 samples fall inside. Row 0 is the top of the picture
 * throughout.
 */
#include "platform/render/TextureFactory.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Mixes a lattice point and seed into a repeatable value from 0 to 1, both included. The unsigned
// products wrap by design, and the 24 bits kept fit a float exactly.
float Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

// Eases 0 to 1 with zero slope at both ends, so neighbouring noise cells join without creases. It
// expects t already within that range.
float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

TextureData TextureFactory::Solid(glm::vec4 color, int size) { return TextureData(size, size, color); }

TextureData TextureFactory::Checker(int size, int cells, glm::vec4 a, glm::vec4 b) {
    TextureData t(size, size);
    // Both maxima keep the divisor and the cell at 1 or more. Size 64 with 8 cells gives 8-pixel
    // squares, so pixel (8, 0) has an odd sum and takes b.
    const int cell = std::max(1, size / std::max(cells, 1));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) t.SetPixel(x, y, ((x / cell + y / cell) % 2 == 0) ? a : b);
    }
    return t;
}

TextureData TextureFactory::VerticalGradient(int width, int height, glm::vec4 top, glm::vec4 bottom) {
    TextureData t(width, height);
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 makes the last row exactly `bottom`; with 5 rows, row 2 gets 0.5.
        // A single row takes `top`.
        const float f = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
        for (int x = 0; x < width; ++x) t.SetPixel(x, y, glm::mix(top, bottom, f));
    }
    return t;
}

TextureData TextureFactory::Noise(int size, int cellsAcross, uint32_t seed, glm::vec4 a, glm::vec4 b) {
    TextureData t(size, size);
    const int cells = std::max(cellsAcross, 1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Two octaves, wrapping at the cell count so the texture tiles.
            float value = 0.0f, weight = 0.0f, amplitude = 1.0f;
            for (int octave = 0; octave < 2; ++octave) {
                // The second octave doubles the lattice and counts half as much: 4 cells across
                // become 8.
                const int n = cells << octave;
                const float fx = static_cast<float>(x) / static_cast<float>(size) * static_cast<float>(n);
                const float fy = static_cast<float>(y) / static_cast<float>(size) * static_cast<float>(n);
                const auto x0 = static_cast<uint32_t>(fx), y0 = static_cast<uint32_t>(fy);
                const float tx = SmoothStep(fx - std::floor(fx)), ty = SmoothStep(fy - std::floor(fy));
                // With n = 4, the last cell's right neighbour, 4, wraps to 0, so the right edge
                // blends into the values at the left.
                const auto wrap = [n](uint32_t v) { return v % static_cast<uint32_t>(n); };
                // Shifting the seed gives each octave its own lattice values.
                const uint32_t s = seed + static_cast<uint32_t>(octave);
                const float top = glm::mix(Hash(wrap(x0), wrap(y0), s), Hash(wrap(x0 + 1), wrap(y0), s), tx);
                const float bottom =
                    glm::mix(Hash(wrap(x0), wrap(y0 + 1), s), Hash(wrap(x0 + 1), wrap(y0 + 1), s), tx);
                value += glm::mix(top, bottom, ty) * amplitude;
                weight += amplitude;
                amplitude *= 0.5f;
            }
            // The weights sum to 1.5, so the division brings the value back to 0 to 1 before
            // mixing.
            t.SetPixel(x, y, glm::mix(a, b, value / weight));
        }
    }
    return t;
}

TextureData TextureFactory::RoundedRect(int width, int height, float radius) {
    TextureData t(width, height);
    const glm::vec2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    // A radius above half the shorter side would make the corner arcs overlap, so it stops there
    // and the ends become half circles.
    radius = std::min(radius, std::min(half.x, half.y));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::vec2 p = glm::abs(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - half);
            // Taking absolute offsets folds the four corners into one, and q is then measured from
            // that corner's arc centre.
            const glm::vec2 q = p - (half - radius);
            // Signed distance to the outline, negative inside. For 64 x 32 with radius 8, pixel
            // (0, 0) has q = (7.5, 7.5) and lies about 2.6 outside, so alpha is 0; pixel (0, 16)
            // is 0.5 inside, so alpha is 1.
            const float distance = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            t.SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, glm::clamp(0.5f - distance, 0.0f, 1.0f)));
        }
    }
    return t;
}

TextureData TextureFactory::SoftCircle(int size, float hardness) {
    TextureData t(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = glm::length(glm::vec2(static_cast<float>(x) + 0.5f - half,
                                                  static_cast<float>(y) + 0.5f - half)) / half;
            // Hardness is the share of the radius that stays opaque: at 0.5, d = 0.75 gives 0.5.
            // The 0.01 floor avoids dividing by zero at hardness 1.
            const float edge = glm::clamp((1.0f - d) / std::max(1.0f - hardness, 0.01f), 0.0f, 1.0f);
            t.SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, SmoothStep(edge)));
        }
    }
    return t;
}

TextureData TextureFactory::Star(int size, int points, float innerRatio) {
    TextureData t(size, size);
    const int corners = std::max(points, 3) * 2;
    std::vector<glm::vec2> outline;
    for (int i = 0; i < corners; ++i) {
        // Corners start straight up and alternate outer and inner radius; 5 points make 10
        // corners, 36 degrees apart.
        const float angle = glm::half_pi<float>() + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(corners);
        const float radius = i % 2 == 0 ? 0.48f : 0.48f * innerRatio;
        outline.push_back(glm::vec2(0.5f) + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    auto inside = [&](glm::vec2 p) {
        bool in = false;
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const glm::vec2 a = outline[i], b = outline[j];
            // Even-odd test: each edge crossed to the right of p flips the answer. A horizontal
            // edge fails the first comparison, so the division never meets a zero height.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    // 4 x 4 samples a pixel smooth the edges.
    constexpr int SAMPLES = 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int covered = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    // The outline has y pointing up while rows run down, hence the 1 - y; without
                    // it the star would stand on its point.
                    const glm::vec2 p((static_cast<float>(x) + (sx + 0.5f) / SAMPLES) / static_cast<float>(size),
                                      1.0f - (static_cast<float>(y) + (sy + 0.5f) / SAMPLES) / static_cast<float>(size));
                    covered += inside(p) ? 1 : 0;
                }
            }
            t.SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, static_cast<float>(covered) / (SAMPLES * SAMPLES)));
        }
    }
    return t;
}

TextureData TextureFactory::Ring(int size, float thickness) {
    TextureData t(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    const float pixel = 1.0f / half;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = glm::length(glm::vec2(static_cast<float>(x) + 0.5f - half,
                                                  static_cast<float>(y) + 0.5f - half)) / half;
            // Both ramps are one pixel wide, and their product is opaque only between the two
            // rims. The outer rim at 0.98 leaves room for its fade inside the texture.
            const float outer = glm::clamp((0.98f - d) / pixel, 0.0f, 1.0f);
            const float inner = glm::clamp((d - (0.98f - thickness)) / pixel, 0.0f, 1.0f);
            t.SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, outer * inner));
        }
    }
    return t;
}

TextureData TextureFactory::Droplet(int size) {
    TextureData t(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    const float pixel = 1.0f / half;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f - half) / half, (static_cast<float>(y) + 0.5f - half) / half);
            const float d = glm::length(p);
            // The rim fades over two pixels: at size 64 alpha is full up to d = 0.8875 and reaches
            // 0 at 0.95.
            const float alpha = glm::clamp((0.95f - d) / (2.0f * pixel), 0.0f, 1.0f);
            // Light inside, a darker rim: the drop reads on a white road and on blue water.
            float shade = glm::mix(1.0f, 0.42f, glm::smoothstep(0.45f, 0.9f, d));
            // A highlight towards the top left, as the sun catches it.
            const float glint = 1.0f - glm::smoothstep(0.0f, 0.28f, glm::length(p - glm::vec2(-0.32f, -0.32f)));
            shade = glm::min(1.0f, shade + glint * 0.6f);
            t.SetPixel(x, y, glm::vec4(shade, shade, shade, alpha));
        }
    }
    return t;
}

TextureData TextureFactory::Crosshair(int size) {
    TextureData t(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    const float pixel = 1.0f / half;
    const glm::vec4 outline(0.08f, 0.12f, 0.22f, 1.0f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f - half) / half, (static_cast<float>(y) + 0.5f - half) / half);
            // Distance to the strokes: a ring and four ticks pointing at the centre.
            const float ring = std::abs(glm::length(p) - 0.72f) - 0.07f;
            const glm::vec2 a = glm::abs(p);
            // Swapping the larger offset into x folds the four ticks into one lying along the x
            // axis.
            const glm::vec2 along = a.x > a.y ? glm::vec2(a.x, a.y) : glm::vec2(a.y, a.x);
            // The maximum intersects the length and width limits, giving a bar from 0.34 to 0.66
            // of the radius; the minimum below joins it to the ring.
            const float tick = std::max(std::abs(along.x - 0.5f) - 0.16f, along.y - 0.045f);
            const float stroke = std::min(ring, tick);
            // White strokes inside a dark outline, so the marker shows on any ground.
            const float fill = glm::clamp(-stroke / pixel + 0.5f, 0.0f, 1.0f);
            const float edge = glm::clamp((0.06f - stroke) / pixel + 0.5f, 0.0f, 1.0f);
            const glm::vec3 colour = glm::mix(glm::vec3(outline), glm::vec3(1.0f), fill);
            // The dark outline reaches 0.06 beyond the stroke at 80% opacity, and the white rises
            // to full.
            t.SetPixel(x, y, glm::vec4(colour, edge * (fill + (1.0f - fill) * 0.8f)));
        }
    }
    return t;
}

TextureData TextureFactory::Stripes(int size, int stripes, glm::vec4 a, glm::vec4 b) {
    TextureData t(size, size);
    // Each stripe is a pair of bands, a then b: size 64 with 4 stripes gives bands of 8 rows.
    const int band = std::max(1, size / std::max(stripes * 2, 1));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) t.SetPixel(x, y, (y / band) % 2 == 0 ? a : b);
    }
    return t;
}

TextureData TextureFactory::Wedge(int size, float degrees) {
    constexpr int SAMPLES = 4;  // per axis and pixel, for smooth edges
    TextureData t(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    const float halfAngle = glm::radians(std::clamp(degrees, 0.0f, 360.0f)) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    // Row 0 is the top: up is towards smaller y.
                    const float px = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / SAMPLES - half) / half;
                    const float py = (half - static_cast<float>(y) - (static_cast<float>(sy) + 0.5f) / SAMPLES) / half;
                    // With x passed first, atan2 measures from straight up instead of from the
                    // right. The absolute value treats both sides alike, so 90 degrees accepts 45
                    // each way.
                    const float fromUp = std::abs(std::atan2(px, py));
                    if (px * px + py * py <= 1.0f && fromUp <= halfAngle) ++inside;
                }
            }
            t.SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, static_cast<float>(inside) / (SAMPLES * SAMPLES)));
        }
    }
    return t;
}

}  // namespace engine
