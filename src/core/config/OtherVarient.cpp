/*
 * Describes a variant's cursor settings under the same field names as Other, which
 * VariantOverwrite relies on.
 */
#include "core/config/OtherVarient.h"

#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

void OtherVarient::Reflect(Reflector<OtherVarient>& r) {
    r.Field("enableTheCursor", &OtherVarient::enableTheCursor);
    r.Field("cursorAnimCoef", &OtherVarient::cursorAnimCoef);
}

}  // namespace splashrun
