/*
 * Refresh refills four lists of Ref handles, but only when the scene's address or its
 * contentVersion differs from the last call, so it must run before the lists are read. Readers
 * pass each handle through Live, because an object can die or be deactivated between two
 * refreshes.
 */
#include "gameplay/bot/TargetCache.h"

#include "gameplay/ObstacleButton.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace splashrun {
using namespace engine;

namespace {
template <typename T>
void Fill(std::vector<Ref<T>>& into, const std::vector<T*>& found) {
    into.clear();
    for (T* item : found) into.emplace_back(item);
}
}  // namespace

void TargetCache::Refresh(const Scene& scene) {
    // Both must match, since a different scene may carry the same version number.
    if (&scene == _scene && scene.contentVersion() == _version) return;
    _scene = &scene;
    _version = scene.contentVersion();
    Fill(_enemies, scene.FindAllWithTag("Enemy", true));
    Fill(_obstacles, scene.FindAllWithTag("Obstacle", true));
    Fill(_buttons, scene.FindAll<Button>(true));
    Fill(_obstacleButtons, scene.FindAll<ObstacleButton>(true));
}

SceneObject* TargetCache::Live(const Ref<SceneObject>& object, const char* tag) {
    SceneObject* live = object.Get();
    return live && live->IsActiveInTree() && live->tag == tag ? live : nullptr;
}

template <typename T>
T* TargetCache::Live(const Ref<T>& component) {
    T* live = component.Get();
    return live && live->sceneObject().IsActiveInTree() ? live : nullptr;
}

// The template's body is in this .cpp, so a component type used from elsewhere needs its
// instantiation here to link.
template Button* TargetCache::Live(const Ref<Button>&);
template ObstacleButton* TargetCache::Live(const Ref<ObstacleButton>&);

}  // namespace splashrun
