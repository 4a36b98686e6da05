/*
 * Polls the enemy's animator each frame and runs the downed reaction once that animator is found
 * disabled. The root's own tag is the latch: while it still reads "Enemy" the body is repainted
 * and the sound played, then the tag is cleared so neither happens again. Untagging the tree and
 * calling CoinDrop go on in later frames.
 */
#include "gameplay/EnemyController.h"

#include "core/sound/GameSounds.h"
#include "gameplay/BodyPartShape.h"
#include "gameplay/CoinDrop.h"
#include "gameplay/HumanoidLook.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(EnemyController);

namespace {
constexpr const char* UNTAGGED = "Untagged";

void Untag(SceneObject& object) {
    // An inactive object ends the walk for its whole subtree, so the parts below it keep their
    // tags until a later pass finds it active.
    if (!object.IsActiveInTree()) return;
    object.tag = UNTAGGED;
    for (Transform* child : object.transform().children()) Untag(child->sceneObject());
}
}  // namespace

void EnemyController::Reflect(Reflector<EnemyController>& r) {
    r.Field("animator", &EnemyController::animator);
    r.Field("coin", &EnemyController::coin);
    r.Field("greyMaterial", &EnemyController::greyMaterial);
    r.Field("isCoinCreated", &EnemyController::isCoinCreated);
}

// An enemy with no animator linked counts as standing.
bool EnemyController::isDown() const {
    const Animator* a = animator.Get();
    return a && !a->enabled();
}

void EnemyController::Punch() {
    Animator* a = animator.Get();
    if (!a) return;
    a->SetTrigger("Punch");
    a->SetBool("Run", false);
}

void EnemyController::Update() {
    if (!isDown()) return;
    // Must come before Untag below, which clears the root's tag as well and would leave this
    // branch unreachable.
    if (sceneObject().HasTag("Enemy")) {
        TurnGrey();
        sceneObject().tag = UNTAGGED;
        GameSounds::Play(SoundCue::EnemyDown);
    }
    // Every frame: a part switched on later must not count as an enemy either.
    Untag(sceneObject());
    CoinDrop::Run(*this, coin, isCoinCreated);
}

void EnemyController::TurnGrey() {
    // An empty name and a failed lookup both lead to DOWNED_COLOR.
    std::shared_ptr<Material> grey = greyMaterial.empty() ? nullptr : MaterialLibrary::Find(greyMaterial);
    const Color colour = grey ? Color::FromVec4(grey->color) : HumanoidLook::DOWNED_COLOR;
    // The built humanoid's body is its parts, painted together.
    const std::vector<BodyPartShape*> parts = FindAllInDescendants<BodyPartShape>();
    if (!parts.empty()) {
        for (BodyPartShape* part : parts) part->SetColor(colour);
        return;
    }
    // Any other body is its first renderer; an enemy without one keeps its look.
    MeshRenderer* renderer = FindInDescendants<MeshRenderer>();
    if (!renderer) return;
    if (grey) renderer->SetSharedMaterial(grey);
    else {
        renderer->color = colour;
        renderer->material().color = colour.ToVec4();
    }
}

}  // namespace splashrun
