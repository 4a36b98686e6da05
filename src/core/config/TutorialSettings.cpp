/*
 * Registers the tutorial switch and the idle time before a repeat, so reflection can reach both by
 * key.
 */
#include "core/config/TutorialSettings.h"

#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

void TutorialSettings::Reflect(Reflector<TutorialSettings>& r) {
    r.Field("isTutorialEnabled", &TutorialSettings::isTutorialEnabled);
    r.Field("repeatTime", &TutorialSettings::repeatTime);
}

}  // namespace splashrun
