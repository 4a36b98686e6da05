/*
 * Keeps a node's local position, rotation and scale and derives its world values through the
 * parent chain. The world matrix is cached: local setters mark it and those of the descendants
 * stale, and the next read rebuilds it, parents first. World setters convert into the parent's
 * space and then use the local setters, so they mark the cache too. Reparenting relinks the child
 * lists before the owning object is told.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Brings an angle into the range from 0 to below 360. fmod keeps the sign, so -30 stays -30 and
// becomes 330, while 725 becomes 5.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Round-off near a full turn reads as zero, the way designers expect.
    if (wrapped > 359.9999f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

// Applied right to left: roll about Z, then pitch about X, then yaw about Y. QuatToEuler takes
// apart this same order, so the two must change together.
glm::quat EulerToQuat(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(glm::quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the matrix is Ry * Rx * Rz.
    const float m12 = m[2][1];
    // Round-off can push the entry slightly past 1, where asin would give NaN; hence the clamp.
    const float x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float y = 0.0f;
    float z = 0.0f;
    // From about 89.74 degrees of pitch, up or down, yaw and roll turn about nearly the same axis
    // and cannot be told apart. Roll then stays 0 and yaw takes both: pitch 90, yaw 30, roll 10
    // reads back as 90, 20, 0.
    if (std::abs(m12) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)};
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(_localRotation); }

void Transform::SetLocalPosition(glm::vec3 position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    _localScale = scale;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    if (_dirty) {
        // Scale acts first, then rotation, then translation: with position (10,0,0), no rotation
        // and scale 2, the local point (1,0,0) lands at (12,0,0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1.0f), _localScale);
        _localToWorld = _parent ? _parent->localToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _localToWorld;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

// Multiplied up the chain rather than read from the matrix, where scale is mixed in.
glm::quat Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }

glm::vec3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(_parent ? glm::vec3(_parent->worldToLocalMatrix() * glm::vec4(position, 1.0f)) : position);
}

void Transform::SetRotation(glm::quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

// Uses rotation only, so position and scale leave the direction's length alone.
glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
    return glm::inverse(rotation()) * direction;
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
    const glm::vec3 direction = target - position();
    // A target at this position gives no direction to normalize, so the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    const glm::vec3 f = glm::normalize(direction);
    glm::vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Looking straight along `up`: any right axis will do, keep the current one.
        r = glm::cross(this->up(), f);
        if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    // The columns are the images of local X, Y and Z, so +Z ends up facing the target.
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

// Multiplying on the right turns about the object's own axes, not the parent's.
void Transform::Rotate(glm::vec3 eulerDegrees) { SetLocalRotation(_localRotation * EulerToQuat(eulerDegrees)); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    assert(parent != this && "a transform cannot be its own parent");
    if (parent == _parent) return;
    // IsChildOf counts the transform itself, so this also stops self-parenting where asserts are
    // compiled out.
    if (parent && parent->IsChildOf(*this)) {
        assert(false && "reparenting under a descendant would make a cycle");
        return;
    }
    // Read before relinking, since these values depend on the old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = _parent ? _parent->lossyScale() : glm::vec3(1.0f);
        // Divides out the new parent's scale per axis: world 6 under parent 2 gives local 3. A
        // zero parent axis cannot be divided out, so the world value is used.
        SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z));
    }
    // Comes last, so the object sees the new parent when it refreshes roots and activation.
    sceneObject().OnParentChanged();
}

// Walks down one name per slash, starting at the children. The first child with a matching name is
// taken at each level without backtracking, and a missing name gives null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->sceneObject().name == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

// A transform without a parent gets 0, whatever its place among the roots.
int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Stopping at a dirty node relies on its descendants being dirty too. That holds because
// rebuilding a child's matrix rebuilds its parent's first, so a clean child has clean ancestors.
void Transform::MarkDirty() {
    // A clean matrix has been read since the last change: readers must look again.
    // A dirty one has not, so its version already tells them.
    if (_dirty) return;
    _dirty = true;
    ++_version;
    for (Transform* child : _children) child->MarkDirty();
}

}  // namespace engine
