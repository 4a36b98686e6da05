/*
 * Converts between world points, viewport pixels and rays through one combined view-projection
 * matrix, so both directions agree.
 */
#include "platform/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 CameraView::ViewMatrix() const {
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    const glm::mat4 mirrorZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // The mirror is applied after the inverse: a point 5 units ahead has local z = 5 and ends at z
    // = -5, where GL looks.
    return mirrorZ * glm::inverse(world);
}

glm::mat4 CameraView::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray CameraView::ScreenPointToRay(glm::vec3 screenPoint) const {
    const glm::vec2 ndc = glm::vec2(screenPoint) / viewportSize * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return Ray{glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

glm::vec3 CameraView::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    // Behind the camera w is negative and the pixel comes out mirrored, so x and y mean something
    // only while the returned depth is positive.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const float depth = glm::dot(world - position, forward());
    return glm::vec3((ndc * 0.5f + 0.5f) * viewportSize, depth);
}

glm::vec3 CameraView::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    const Ray ray = ScreenPointToRay(screenPoint);
    // z is measured along the forward axis, not along the slanted ray.
    const float along = glm::dot(ray.direction, forward());
    // The ray starts on the near plane, which is already nearClipPlane ahead. For z = 10.3, near
    // 0.3 and along 0.8 the step is 10 / 0.8 = 12.5.
    const float fromNear = screenPoint.z - nearClipPlane;
    return ray.origin + ray.direction * (fromNear / along);
}

}  // namespace engine
