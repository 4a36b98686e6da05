/*
 * Collects reset callbacks in one process-wide list and runs them in registration order each time
 * the engine resets a run.
 */
#include "core/LocatorReset.h"

#include "platform/engine/Engine.h"

#include <vector>

namespace splashrun {
using namespace engine;

namespace {
// A function-local static, so the list exists by the first Register, even during static
// initialization.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void LocatorReset::Register(std::function<void()> reset) {
    static const bool hooked = [] {
        Engine::AddRunReset(&LocatorReset::All);
        return true;
    }();
    (void)hooked;
    Resets().push_back(std::move(reset));
}

void LocatorReset::All() {
    for (auto& reset : Resets()) reset();
}

}  // namespace splashrun
