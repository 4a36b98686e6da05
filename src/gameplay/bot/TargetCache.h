#pragma once
// What the bot may tap or aim at, looked up again only when the scene's
// content changes instead of every frame: the objects tagged "Enemy" and
// "Obstacle" and every Button and ObstacleButton, in scene order, active or
// not. Readers still check activity and tags, which change on their own.
#include "platform/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Scene;
class SceneObject;
}  // namespace engine

namespace splashrun {
using namespace engine;

class ObstacleButton;

class TargetCache {
public:
    void Refresh(const Scene& scene);

    const std::vector<Ref<SceneObject>>& enemies() const { return _enemies; }
    const std::vector<Ref<SceneObject>>& obstacles() const { return _obstacles; }
    const std::vector<Ref<Button>>& buttons() const { return _buttons; }
    const std::vector<Ref<ObstacleButton>>& obstacleButtons() const { return _obstacleButtons; }

    // Alive, active in its tree and (for objects) still carrying `tag`: what a
    // fresh search of the scene would find.
    static SceneObject* Live(const Ref<SceneObject>& object, const char* tag);
    template <typename T>
    static T* Live(const Ref<T>& component);

private:
    const Scene* _scene = nullptr;
    uint64_t _version = 0;
    std::vector<Ref<SceneObject>> _enemies;
    std::vector<Ref<SceneObject>> _obstacles;
    std::vector<Ref<Button>> _buttons;
    std::vector<Ref<ObstacleButton>> _obstacleButtons;
};

}  // namespace splashrun
