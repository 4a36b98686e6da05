// --check-assets: in a scene that plays levels, the result screen's buttons must
// reach the level outcome. Without these bindings the win screen never closes
// and a lost level is never played again, with no error anywhere.
#include "core/LevelManager.h"
#include "platform/assets/AssetChecker.h"
#include "screens/LvlUI.h"

#include <algorithm>

namespace splashrun {
using namespace engine;

namespace {

bool Binds(const std::vector<HandlerBinding>& bindings, const char* component, const char* handler) {
    return std::any_of(bindings.begin(), bindings.end(), [&](const HandlerBinding& b) {
        return b.component == component && b.handler == handler && b.target.Get();
    });
}

void CheckButton(const Ref<Button>& button, const char* field, const char* handler, LoadContext& ctx) {
    const Button* target = button.Get();
    if (!target) return ctx.Error(std::string("LvlUI.") + field, "not set: name the result screen's button");
    if (!Binds(target->onClick, "LvlUI", handler))
        ctx.Error(std::string("LvlUI.") + field,
                  "the button \"" + target->sceneObject().name + "\" must run LvlUI." + handler + " in its onClick");
}

[[maybe_unused]] const bool registered = AssetChecker::RegisterSceneCheck([](const Scene& scene, LoadContext& ctx) {
    if (!scene.FindFirst<LevelManager>()) return;
    for (const LvlUI* screen : scene.FindAll<LvlUI>(true)) {
        CheckButton(screen->lvlCompleteButton, "lvlCompleteButton", "ContinueToNextLevel", ctx);
        CheckButton(screen->lvlRestartButton, "lvlRestartButton", "RestartThisLvl", ctx);
        if (!Binds(screen->onContinue, "LevelManager", "ContinueWin"))
            ctx.Error("LvlUI.onContinue", "must run LevelManager.ContinueWin: without it the win screen never closes");
        if (!Binds(screen->onRestart, "LevelManager", "RestartAfterLose"))
            ctx.Error("LvlUI.onRestart", "must run LevelManager.RestartAfterLose: without it a lost level is never played again");
    }
});

}  // namespace

}  // namespace splashrun
