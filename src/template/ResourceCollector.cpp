/*
 * Takes a tagged object on trigger entry: switches it off, adds one to PlayerResources and passes
 * the new total to GameplayUI.
 */
#include "template/ResourceCollector.h"

#include "platform/physics/Collider.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "template/GameplayUI.h"
#include "template/PlayerResources.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ResourceCollector);

void ResourceCollector::Reflect(Reflector<ResourceCollector>& r) {
    r.Field("playerResources", &ResourceCollector::playerResources, {.required = true});
    r.Field("gameplayUI", &ResourceCollector::gameplayUI, {.required = true});
}

void ResourceCollector::OnTriggerEntered(Collider& other) {
    SceneObject& resource = other.sceneObject();
    // A resource already taken in this step is not counted twice.
    if (!resource.HasTag("Resource") || !resource.IsActiveInTree()) return;
    // Switched off before the counter is looked up: a second entry for the same object then fails
    // the active test above, and a missing counter leaves the object taken but uncounted.
    resource.Activate(false);
    PlayerResources* resources = playerResources.Get();
    if (!resources) return;
    resources->AddResource(1);
    if (GameplayUI* ui = gameplayUI.Get()) ui->RenewUI(resources->resourceQuantity);
}

}  // namespace splashrun
