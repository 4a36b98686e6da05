#pragma once
// Every locator keeps per-type static state. A run forgets all of it at
// once: each Engine (the app's run, each test) calls All() as it starts and
// as it ends.
#include <functional>

namespace splashrun {

class LocatorReset {
public:
    static void Register(std::function<void()> reset);
    static void All();
};

}  // namespace splashrun
