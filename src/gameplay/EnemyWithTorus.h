#pragma once
// An enemy that keeps its colour and tags when downed: once its animator is
// off its bodies fall loose and its coin drops, once.
#include "platform/assets/PrefabLibrary.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace splashrun {
using namespace engine;


class EnemyWithTorus final : public Component {
public:
    Ref<Animator> animator;
    PrefabRef coin;
    bool isCoinCreated = false;

    static void Reflect(Reflector<EnemyWithTorus>& r);

    void MakeRBKinematic(bool isKinematic);

protected:
    void OnFirstFrame() override;
    void Update() override;
};

}  // namespace splashrun
