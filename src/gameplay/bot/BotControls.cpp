/*
 * Lookups that hold no state of their own: each call asks the active scene or a singleton afresh
 * and gives null, false or 0 when what it needs is absent, so callers can chain them without
 * checking first.
 */
#include "gameplay/bot/BotControls.h"

#include "core/CanvasEffectManager.h"
#include "core/StorageManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRect.h"
#include "screens/UIManager.h"

namespace splashrun::BotControls {

UIManager* Menu() {
    Scene* scene = Scene::Active();
    return scene ? scene->FindFirst<UIManager>() : nullptr;
}

bool Shown(const Ref<SceneObject>& object) { return object && object->IsActiveInTree(); }

bool Fading() {
    const CanvasEffectManager* fade = Singleton<CanvasEffectManager>::Find();
    return fade && fade->running();
}

Button* BoundButton(const SceneObject* root, std::string_view handler) {
    if (!root) return nullptr;
    // The search ends at the first match, so of two buttons bound to one handler under the same
    // root, the second is not returned.
    return root->FindInDescendantsWhere<Button>(
        [handler](const Button& button) {
            for (const HandlerBinding& binding : button.onClick) {
                if (binding.handler == handler) return true;
            }
            return false;
        },
        true);
}

Button* Usable(Button* button) {
    return button && button->IsEnabledInTree() && button->IsInteractable() ? button : nullptr;
}

glm::vec2 ScreenCentreOf(const Component& component) {
    const LayoutRect* rect = component.FindComponent<LayoutRect>();
    if (!rect) return glm::vec2(0.0f);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 40) and (300,
    // 120) give (200, 80).
    const auto corners = rect->GetWorldCorners();
    return glm::vec2((corners[0] + corners[2]) * 0.5f);
}

int Wallet() {
    const StorageManager* storage = Singleton<StorageManager>::Find();
    return storage ? storage->CurrentMoneyIndex() : 0;
}

}  // namespace splashrun::BotControls
