/*
 * Compares the bank's content and size with the last drawn pair each frame and redraws only when
 * either has changed.
 */
#include "screens/PiggyBankDisplay.h"

#include "core/Singleton.h"
#include "economy/PiggyBank.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

#include <algorithm>
#include <fmt/format.h>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(PiggyBankDisplay);

void PiggyBankDisplay::Reflect(Reflector<PiggyBankDisplay>& r) {
    r.Field("fill", &PiggyBankDisplay::fill);
    r.Field("label", &PiggyBankDisplay::label);
}

void PiggyBankDisplay::Update() {
    const PiggyBank* bank = Singleton<PiggyBank>::Find();
    if (!bank || (bank->content() == _shownContent && bank->size() == _shownSize)) return;
    _shownContent = bank->content();
    _shownSize = bank->size();
    // Content 30 of size 120 fills 0.25. Content above the size is capped at a full bar, and a
    // size of 0 gives an empty bar instead of a division by zero.
    if (Image* bar = fill.Get())
        bar->fillAmount = _shownSize > 0 ? std::clamp(static_cast<float>(_shownContent) / _shownSize, 0.0f, 1.0f) : 0.0f;
    if (Text* text = label.Get()) text->text = fmt::format("{}/{}", _shownContent, _shownSize);
}

}  // namespace splashrun
