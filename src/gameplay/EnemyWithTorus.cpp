/*
 * Waits for the animator to be switched off, then releases the bodies that were made kinematic on
 * the first frame and asks CoinDrop for the coin.
 */
#include "gameplay/EnemyWithTorus.h"

#include "gameplay/CoinDrop.h"
#include "gameplay/EnemyBodies.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(EnemyWithTorus);

void EnemyWithTorus::Reflect(Reflector<EnemyWithTorus>& r) {
    r.Field("animator", &EnemyWithTorus::animator);
    r.Field("coin", &EnemyWithTorus::coin);
    r.Field("isCoinCreated", &EnemyWithTorus::isCoinCreated);
    r.Handler("MakeRBKinematic", &EnemyWithTorus::MakeRBKinematic);
}

void EnemyWithTorus::OnFirstFrame() { MakeRBKinematic(true); }

void EnemyWithTorus::MakeRBKinematic(bool isKinematic) { EnemyBodies::SetKinematic(sceneObject(), isKinematic); }

void EnemyWithTorus::Update() {
    const Animator* a = animator.Get();
    // isCoinCreated is the latch for both steps: they repeat each frame until it reads true, and
    // an enemy loaded with it set does neither.
    if (isCoinCreated || !a || a->enabled()) return;
    MakeRBKinematic(false);
    CoinDrop::Run(*this, coin, isCoinCreated);
}

}  // namespace splashrun
