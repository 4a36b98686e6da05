/*
 * Reflects the fields that drawable elements share; Image takes them over through Inherit.
 */
#include "platform/ui/Graphic.h"

#include "platform/reflect/Reflector.h"

namespace engine {

void Graphic::Reflect(Reflector<Graphic>& r) {
    r.Field("color", &Graphic::color);
    r.Field("catchesPointer", &Graphic::catchesPointer);
}

}  // namespace engine
