/*
 * Connects the cursor switch and its speed factor to their names in the configuration data.
 */
#include "core/config/Other.h"

#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

void Other::Reflect(Reflector<Other>& r) {
    r.Field("enableTheCursor", &Other::enableTheCursor);
    r.Field("cursorAnimCoef", &Other::cursorAnimCoef);
}

}  // namespace splashrun
