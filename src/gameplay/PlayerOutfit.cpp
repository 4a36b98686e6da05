/*
 * Keeps the player's colours and accessory in step with the Wardrobe. OnCreate must record the
 * authored colours before the first Update, since Dress builds each look from them. Update polls
 * the wardrobe's change counter and calls Dress only when it differs from the last one seen.
 */
#include "gameplay/PlayerOutfit.h"

#include "economy/Wardrobe.h"
#include "gameplay/HumanoidBuilder.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(PlayerOutfit);

namespace {

// Searches depth first and returns the first match; the starting transform itself is not tested.
Transform* FindBone(Transform& from, const std::string& name) {
    for (Transform* child : from.children()) {
        if (child->sceneObject().name == name) return child;
        if (Transform* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void PlayerOutfit::Reflect(Reflector<PlayerOutfit>&) {}

void PlayerOutfit::OnCreate() { _authored = HumanoidBuilder::ColorsOf(sceneObject()); }

void PlayerOutfit::Update() {
    const Wardrobe* wardrobe = Singleton<Wardrobe>::Find();
    const int changes = wardrobe ? wardrobe->changes() : 0;
    // The initial -1 differs from a count of 0, so the first frame dresses the player even if
    // nothing was changed.
    if (changes == _seenWardrobe) return;
    _seenWardrobe = changes;
    Dress(wardrobe ? wardrobe->WornItem() : nullptr);
}

void PlayerOutfit::Dress(const Item* item) {
    if (SceneObject* old = _accessory.Get()) scene().Destroy(*old);
    // Cleared here because the early returns below leave no new accessory to take its place.
    _accessory = nullptr;
    // A hat goes on instead of the runner's own cap.
    HumanoidBuilder::ShowCap(sceneObject(), !item || item->look.kind != ItemKind::Hat);
    if (!item) {
        HumanoidBuilder::Recolor(sceneObject(), _authored);
        return;
    }
    HumanoidLook look = _authored;
    look.bodyColor = item->look.bodyColor;
    look.limbColor = item->look.limbColor;
    look.headColor = item->look.headColor;
    HumanoidBuilder::Recolor(sceneObject(), look);
    Transform* bone = FindBone(transform(), ItemLook::BoneFor(item->look.kind));
    if (!bone || item->look.mesh.empty()) return;
    SceneObject& worn = scene().CreateObject(ACCESSORY_NAME, bone);
    MeshRenderer& renderer = worn.Add<MeshRenderer>();
    renderer.mesh = item->look.mesh;
    renderer.flatShading = true;
    _accessory = &worn;
}

}  // namespace splashrun
