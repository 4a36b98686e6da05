#pragma once

namespace engine {

// GLSL bodies of the built-in shaders (no #version line; ShaderProgram adds it).
namespace ShaderSources {
extern const char* const COLOR_CURVES;        // sRGB and tone curves, prepended to every fragment shader
extern const char* const MESH_VERTEX;         // lights per vertex
extern const char* const LIT_FRAGMENT;        // also "WaterTank" with WATER_FILL defined, "Unlit" with UNLIT
extern const char* const WATER_VERTEX;        // the water stream
extern const char* const WATER_FRAGMENT;
extern const char* const SKY_VERTEX;
extern const char* const SKY_FRAGMENT;
extern const char* const PARTICLE_VERTEX;     // particles and trails: world-space coloured quads
extern const char* const PARTICLE_FRAGMENT;
extern const char* const SCREEN_VERTEX;       // 2D quads and text in pixels
extern const char* const SPRITE_FRAGMENT;
extern const char* const TEXT_FRAGMENT;
}  // namespace ShaderSources

}  // namespace engine
