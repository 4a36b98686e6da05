#pragma once
// The root of every level template: holds the level's path and hands it to
// the player as soon as an instance of the level is made.
#include "platform/reflect/Reflector.h"
#include "platform/scene/Component.h"

class LevelPrefab final : public Component {
public:
    Ref<GameObject> spline;  // the object in the template carrying the path the player runs along

    static void Reflect(Reflector<LevelPrefab>& r) { r.Field("spline", &LevelPrefab::spline); }

    void HandPathToPlayer();

protected:
    void Awake() override;
};
