#pragma once
// Perspective camera maths in the game's convention: +x right, +y up, +z forward.
// GL eye space looks down -z, so the view matrix mirrors z; a mesh whose outward
// normal is cross(b - a, c - a) therefore shows clockwise on screen (GL_CW front faces).
// Screen points are pixels with the origin at the bottom left of the viewport.
#include "platform/math/Ray.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;   // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec2 viewportSize{540.0f, 960.0f};   // pixels

    float aspect() const { return viewportSize.x / viewportSize.y; }
    glm::vec3 forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // The ray from the near plane through a pixel (x, y; z is ignored).
    Ray ScreenPointToRay(glm::vec3 screenPoint) const;
    // Pixel x, y and, in z, the distance in front of the camera along its forward axis.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // The world point at pixel (x, y), z units in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;
};

}  // namespace engine
