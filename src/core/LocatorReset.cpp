#include "core/LocatorReset.h"

#include <vector>

namespace splashrun {

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void LocatorReset::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void LocatorReset::All() {
    for (auto& reset : Resets()) reset();
}

}  // namespace splashrun
