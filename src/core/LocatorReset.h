#pragma once
// Every locator keeps per-type static state. A new run (the app's start, each
// test) forgets all of it at once.
#include <functional>

namespace splashrun {

class LocatorReset {
public:
    static void Register(std::function<void()> reset);
    static void All();
};

}  // namespace splashrun
