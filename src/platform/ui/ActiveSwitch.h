#pragma once
// Switches an authored object on or off from a binding, e.g. a full-screen
// button that dismisses the overlay it lies on.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Ref.h"

namespace engine {

class ActiveSwitch final : public Component {
public:
    Ref<SceneObject> target;  // none: this component's own object

    static void Reflect(Reflector<ActiveSwitch>& r);

    void Activate() { Target().Activate(true); }
    void Deactivate() { Target().Activate(false); }

private:
    SceneObject& Target() const { return target ? *target : sceneObject(); }
};

}  // namespace engine
