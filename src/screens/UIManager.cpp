/*
 * Switches the menu's canvases on and off and writes the wallet amount into its label. Opening a
 * screen and going back both use SwitchUnderFade, which hands the hide and show steps to
 * CanvasEffectManager as one callback. ShowMenu and HideMenu swap the menu and the top bar at
 * once, without that fade.
 */
#include "screens/UIManager.h"

#include "core/StorageManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "core/CanvasEffectManager.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(UIManager);

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* target = object.Get()) target->Activate(active);
}

// Checked handles of both ends, so a screen destroyed before the dark moment is skipped.
void SwitchUnderFade(Ref<SceneObject> hide, Ref<SceneObject> show) {
    // The handles are captured by value because the callback can run after this function has
    // returned.
    auto change = [hide, show] {
        SetActive(hide, false);
        SetActive(show, true);
    };
    // With no fade manager the switch happens at once, so the buttons still change screens.
    if (CanvasEffectManager* fade = Singleton<CanvasEffectManager>::Instance()) fade->BlackEffectForSwitching(change);
    else change();
}

}  // namespace

void UIManager::Reflect(Reflector<UIManager>& r) {
    r.Field("moneyCount", &UIManager::moneyCount);
    r.Field("canvasFortune", &UIManager::canvasFortune);
    r.Field("canvasShop", &UIManager::canvasShop);
    r.Field("canvasMenu", &UIManager::canvasMenu);
    r.Field("chestRandom", &UIManager::chestRandom);
    r.Field("canvasDaily", &UIManager::canvasDaily);
    r.Field("canvasSettings", &UIManager::canvasSettings);
    r.Field("topBar", &UIManager::topBar);
    r.Handler("RenewMoneyCount", &UIManager::RenewMoneyCount);
    r.Handler("ShowMenu", &UIManager::ShowMenu);
    r.Handler("HideMenu", &UIManager::HideMenu);
    r.Handler("OpenShop", &UIManager::OpenShop);
    r.Handler("OpenFortune", &UIManager::OpenFortune);
    r.Handler("OpenChestRandom", &UIManager::OpenChestRandom);
    r.Handler("OpenDaily", &UIManager::OpenDaily);
    r.Handler("OpenSettings", &UIManager::OpenSettings);
}

void UIManager::OnEnabled() { RenewMoneyCount(); }

void UIManager::OnFirstFrame() {
    DeffaultUICondition();
    RenewMoneyCount();
}

// The top bar is not touched here; it keeps its state until ShowMenu or HideMenu runs.
void UIManager::DeffaultUICondition() {
    SetActive(canvasMenu, true);
    SetActive(canvasShop, false);
    SetActive(canvasFortune, false);
    SetActive(chestRandom, false);
    SetActive(canvasDaily, false);
    SetActive(canvasSettings, false);
}

// Nothing here polls the wallet, so the label keeps its old amount until this is called again.
void UIManager::RenewMoneyCount() {
    const StorageManager* storage = Singleton<StorageManager>::Instance();
    if (Text* label = moneyCount.Get(); label && storage) label->text = std::to_string(storage->CurrentMoneyIndex());
}

void UIManager::ShowMenu() {
    SetActive(topBar, false);
    SetActive(canvasMenu, true);
}

void UIManager::HideMenu() {
    SetActive(canvasMenu, false);
    SetActive(topBar, true);
}

void UIManager::Open(SceneObject* screen) {
    // Null when the canvas field is unset. Returning here keeps the menu up instead of hiding it
    // with nothing to take its place.
    if (!screen) {
        Log::Warning("UIManager - that screen is not in this scene yet");
        return;
    }
    SwitchUnderFade(canvasMenu, Ref<SceneObject>(screen));
}

void UIManager::BackToMenu(SceneObject& screen) { SwitchUnderFade(Ref<SceneObject>(&screen), canvasMenu); }

}  // namespace splashrun
