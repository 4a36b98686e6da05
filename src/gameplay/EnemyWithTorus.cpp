#include "gameplay/EnemyWithTorus.h"

#include "gameplay/CoinDrop.h"
#include "gameplay/EnemyBodies.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/TypeRegistry.h"

REGISTER_COMPONENT(EnemyWithTorus);

void EnemyWithTorus::Start() { MakeRBKinematic(true); }

void EnemyWithTorus::MakeRBKinematic(bool isKinematic) { EnemyBodies::SetKinematic(gameObject(), isKinematic); }

void EnemyWithTorus::Update() {
    const Animator* a = animator.Get();
    if (isCoinCreated || !a || a->enabled()) return;
    MakeRBKinematic(false);
    CoinDrop::Run(*this, coin, isCoinCreated);
}
