/*
 * Pays for a downed enemy and spawns its coin, at most once per flag. The caller owns that flag
 * and must keep it for the enemy's lifetime. The visible coin and the payment are independent: a
 * missing prefab only logs a warning.
 */
#include "gameplay/CoinDrop.h"

#include "core/GameConfig.h"
#include "core/Money.h"
#include "core/Singleton.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"

namespace splashrun {
using namespace engine;

void CoinDrop::Run(Component& enemy, const PrefabRef& coin, bool& isCoinCreated) {
    if (isCoinCreated) return;
    Transform& at = enemy.transform();
    if (const SceneObject* original = coin.Get()) {
        SceneObject& copy = enemy.scene().Spawn(*original, at.position() + glm::vec3(0, HEIGHT, 0), at.rotation());
        copy.transform().SetParent(&at, true);
    } else {
        Log::Warning("Enemy \"{}\" has no coin to drop; it still pays", enemy.sceneObject().name);
    }
    // Latched before paying: whatever the payment sets off cannot pay again.
    isCoinCreated = true;
    const GameConfig* config = GameConfig::Instance();
    Money* money = Singleton<Money>::Instance();
    // Without a config or money counter nothing is paid, and the flag, already set, rules out a
    // later try.
    if (config && money) money->AddMoney(config->GameSettings.moneyPerHit);
}

}  // namespace splashrun
