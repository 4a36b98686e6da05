/*
 * Adds the step given by each Count call to a running total and writes it after the prefix.
 */
#include "screens/TapCounter.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(TapCounter);

void TapCounter::Reflect(Reflector<TapCounter>& r) {
    r.Field("label", &TapCounter::label);
    r.Field("prefix", &TapCounter::prefix);
    r.Handler("Count", &TapCounter::Count);
}

void TapCounter::Count(int step) {
    // The total advances even when no label is set.
    taps += step;
    if (Text* text = label.Get()) text->text = prefix + std::to_string(taps);
}

}  // namespace splashrun
