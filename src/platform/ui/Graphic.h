#pragma once
// Something a canvas draws: an Image or a Text. Its colour is multiplied by
// the tint of a Button that targets it and by the alpha of enclosing
// FadeGroups. A raycast target catches the pointer: presses on it go to
// the nearest Button at or above it and do not reach the game behind.
#include "platform/math/Color.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool catchesPointer = true;

    static void Reflect(Reflector<Graphic>& r);
};

}  // namespace engine
