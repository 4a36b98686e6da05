#pragma once
// Settings for a whole UI subtree: its alpha multiplies every graphic below
// (fades), interactable false disables every button below, blocksRaycasts
// false lets the pointer through every graphic below. Nested groups
// combine unless ignoreParentGroups.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace engine {

template <typename T> class Reflector;

class FadeGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Reflect(Reflector<FadeGroup>& r);
};

}  // namespace engine
