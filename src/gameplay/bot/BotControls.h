#pragma once
// What every bot behaviour reads of the screens in the same way: the menu,
// the switching fade, the control bound to a handler, where a control sits on
// screen and the wallet.
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace engine {
class Button;
class Component;
class SceneObject;
}  // namespace engine

namespace splashrun {
using namespace engine;

class UIManager;

namespace BotControls {

UIManager* Menu();  // of the active scene, or none
bool Shown(const Ref<SceneObject>& object);
bool Fading();  // the switching fade runs, and taps go nowhere
// The first button under `root`, shown or not, whose click runs `handler`;
// allocates nothing, as it is looked for every frame a screen shows.
Button* BoundButton(const SceneObject* root, std::string_view handler);
// `button` when it is enabled in the tree and interactable, else none.
Button* Usable(Button* button);
glm::vec2 ScreenCentreOf(const Component& component);  // pixels; the origin without a LayoutRect
int Wallet();

}  // namespace BotControls
}  // namespace splashrun
