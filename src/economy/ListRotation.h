#pragma once
// How the reward screens step through their lists (days, items, rooms, the
// best-reward order): the next index grows by 1 until the list's last entry,
// then starts again at 0. An index authored or stored past the list's end is
// read modulo its length.
#include <cstddef>

namespace splashrun {

class ListRotation {
public:
    static int Next(int index, size_t length) { return index < static_cast<int>(length) - 1 ? index + 1 : 0; }
    // 0 for an empty list.
    static int Wrap(int index, size_t length) {
        if (length == 0) return 0;
        const int n = static_cast<int>(length);
        return ((index % n) + n) % n;
    }
};

}  // namespace splashrun
