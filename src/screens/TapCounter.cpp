#include "screens/TapCounter.h"

#include "platform/reflect/TypeRegistry.h"

REGISTER_COMPONENT(TapCounter);

void TapCounter::Count(int step) {
    taps += step;
    if (Text* text = label.Get()) text->text = prefix + std::to_string(taps);
}
