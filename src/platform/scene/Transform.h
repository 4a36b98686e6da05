#pragma once
// Placement of a SceneObject: local position, rotation and scale relative to
// its parent. World convention: y up, +z forward, +x right; Euler angles are
// degrees applied Z, then X, then Y.
#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Transform final : public Component {
public:
    glm::vec3 localPosition() const { return _localPosition; }
    glm::quat localRotation() const { return _localRotation; }
    glm::vec3 localScale() const { return _localScale; }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(glm::vec3 position);
    void SetLocalRotation(glm::quat rotation);
    void SetLocalScale(glm::vec3 scale);
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 position);
    void SetRotation(glm::quat rotation);
    void SetEulerAngles(glm::vec3 degrees);
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    const glm::mat4& localToWorldMatrix() const;
    // Grows whenever the world placement may have changed since it was last read,
    // so a follower compares one number instead of a matrix.
    uint32_t version() const { return _version; }
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(glm::vec3 point) const;
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    glm::vec3 TransformDirection(glm::vec3 direction) const { return rotation() * direction; }
    glm::vec3 InverseTransformDirection(glm::vec3 direction) const;

    // Rotates so +z points at the target, keeping `up` as close to up as it can.
    void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});
    void Translate(glm::vec3 offset) { SetPosition(position() + offset); }
    void Rotate(glm::vec3 eulerDegrees);

    Transform* parent() const { return _parent; }
    // worldPositionStays keeps the world placement; otherwise the local values stay.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children[index]; }
    const std::vector<Transform*>& children() const { return _children; }
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;

private:
    friend class Scene;
    void MarkDirty();

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable glm::mat4 _localToWorld{1.0f};
    mutable bool _dirty = true;
    uint32_t _version = 0;
};

// Degrees <-> quaternion in the game's Z, X, Y order.
glm::quat EulerToQuat(glm::vec3 degrees);
glm::vec3 QuatToEuler(glm::quat rotation);

}  // namespace engine
