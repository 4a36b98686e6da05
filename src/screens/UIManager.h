#pragma once
// The menu: its wallet label, which canvases show at start (the menu on;
// the shop, the fortune wheel, the random chest, the daily rewards and the
// settings off), and the screen changes its buttons ask for, each under the
// switching fade.
// It lives on an object that stays on, so it is found while the menu is hidden.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace splashrun {
using namespace engine;

class UIManager final : public Component {
public:
    Ref<Text> moneyCount;
    Ref<SceneObject> canvasFortune;
    Ref<SceneObject> canvasShop;
    Ref<SceneObject> canvasMenu;
    Ref<SceneObject> chestRandom;
    Ref<SceneObject> canvasDaily;
    Ref<SceneObject> canvasSettings;
    Ref<SceneObject> topBar;  // the level and its coins, shown while the run is on

    static void Reflect(Reflector<UIManager>& r);

    void RenewMoneyCount();
    // With the tap-to-start overlay: the menu over the waiting level, or the
    // top bar over the run.
    void ShowMenu();
    void HideMenu();
    void OpenShop() { Open(canvasShop.Get()); }
    void OpenFortune() { Open(canvasFortune.Get()); }
    void OpenChestRandom() { Open(chestRandom.Get()); }
    void OpenDaily() { Open(canvasDaily.Get()); }
    void OpenSettings() { Open(canvasSettings.Get()); }
    // Under the fade: the menu hides and `screen` shows, or back.
    void Open(SceneObject* screen);
    void BackToMenu(SceneObject& screen);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    void DeffaultUICondition();
};

}  // namespace splashrun
