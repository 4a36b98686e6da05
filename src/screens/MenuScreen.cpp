/*
 * Closes a menu screen by handing its root object to UIManager for the switch back, or deactivates
 * it directly when no UIManager is found.
 */
#include "screens/MenuScreen.h"

#include "core/Singleton.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "screens/UIManager.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(MenuScreen);

void MenuScreen::Reflect(Reflector<MenuScreen>& r) { r.Handler("Close", &MenuScreen::Close); }

void MenuScreen::Close() {
    if (UIManager* menu = Singleton<UIManager>::Find()) menu->BackToMenu(sceneObject());
    else sceneObject().Activate(false);
}

}  // namespace splashrun
