#pragma once
// A standing enemy, on its root object tagged "Enemy". Once its animator is
// off (the water hit it) it is down: grey, no part of it tagged any more, its
// coin dropped and paid once.
#include "gameplay/PunchingEnemy.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Ref.h"

#include <string>

namespace engine {
class Animator;
}  // namespace engine

namespace splashrun {
using namespace engine;


class EnemyController final : public PunchingEnemy {
public:
    Ref<Animator> animator;  // disabled means hit
    PrefabRef coin;
    std::string greyMaterial;  // a Material asset; none: the humanoid's downed grey
    bool isCoinCreated = false;

    static void Reflect(Reflector<EnemyController>& r);

    bool isDown() const;
    void Punch() override;

protected:
    void Update() override;

private:
    void TurnGrey();
};

}  // namespace splashrun
