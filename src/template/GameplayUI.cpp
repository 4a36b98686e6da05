/*
 * Writes a number into a label and shows or hides the label's scene object, each call doing
 * nothing when the label reference is empty.
 */
#include "template/GameplayUI.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

#include <string>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(GameplayUI);

void GameplayUI::Reflect(Reflector<GameplayUI>& r) {
    r.Field("text", &GameplayUI::text, {.required = true});
    r.Handler("ShowTextInf", &GameplayUI::ShowTextInf);
    r.Handler("HideTextInf", &GameplayUI::HideTextInf);
}

void GameplayUI::RenewUI(int newValue) {
    // Only the string changes, so a hidden counter can be renewed and stays hidden until
    // ShowTextInf.
    if (Text* label = text.Get()) label->text = std::to_string(newValue);
}

void GameplayUI::ShowTextInf() {
    if (Text* label = text.Get()) label->sceneObject().Activate(true);
}

void GameplayUI::HideTextInf() {
    if (Text* label = text.Get()) label->sceneObject().Activate(false);
}

}  // namespace splashrun
