#pragma once
// The chest room's caption queue: nine slots holding the captions of opened
// chests that wait for their reward, oldest first.
#include "platform/scene/Ref.h"

#include <array>

namespace engine {
class Text;
}

namespace splashrun {
using namespace engine;

class CaptionQueue {
public:
    static constexpr int SLOTS = 9;

    // Moves the waiting captions to the front slots (order kept), then puts
    // this one into the first empty slot. False when all nine are taken.
    bool Add(Text* caption);
    // The oldest waiting caption, taken out of the queue; none when empty.
    Text* TakeOldest();
    void Clear();
    int waiting() const;
    // Slot i as it stands (none when empty).
    Text* slot(int i) const;

private:
    void SortAddedCoinsLine();

    std::array<Ref<Text>, SLOTS> addedCoinsLine;
};

}  // namespace splashrun
