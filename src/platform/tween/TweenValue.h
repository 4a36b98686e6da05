#pragma once
// The value a tween writes: up to four components, or a position plus an orientation
// for path tweens that turn their target along the path.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct TweenValue {
    float v[4] = {0, 0, 0, 0};
    glm::quat orientation{1, 0, 0, 0};
    bool hasOrientation = false;
};

// How each value type maps onto TweenValue components.
template <class T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static constexpr int COMPONENTS = 1;
    static float Read(const TweenValue& value) { return value.v[0]; }
    static void Write(TweenValue& value, float x) { value.v[0] = x; }
};

template <glm::length_t N>
struct TweenValueTraits<glm::vec<N, float, glm::defaultp>> {
    static constexpr int COMPONENTS = N;
    static glm::vec<N, float, glm::defaultp> Read(const TweenValue& value) {
        glm::vec<N, float, glm::defaultp> out;
        for (int i = 0; i < N; ++i) out[i] = value.v[i];
        return out;
    }
    static void Write(TweenValue& value, const glm::vec<N, float, glm::defaultp>& x) {
        for (int i = 0; i < N; ++i) value.v[i] = x[i];
    }
};

template <>
struct TweenValueTraits<glm::quat> {
    static constexpr int COMPONENTS = 4;
    static glm::quat Read(const TweenValue& value) { return glm::quat(value.v[3], value.v[0], value.v[1], value.v[2]); }
    static void Write(TweenValue& value, const glm::quat& q) {
        value.v[0] = q.x;
        value.v[1] = q.y;
        value.v[2] = q.z;
        value.v[3] = q.w;
    }
};

}  // namespace engine
