/*
 * Keeps waiting captions in arrival order in a fixed array. Taking one leaves a gap at the front,
 * and the next Add closes it before filling the first empty slot.
 */
#include "economy/CaptionQueue.h"

#include "platform/ui/Text.h"

namespace splashrun {
using namespace engine;

// Slides filled slots forward: empty, A, empty, B becomes A, B, empty, empty.
void CaptionQueue::SortAddedCoinsLine() {
    int to = 0;
    for (int from = 0; from < SLOTS; ++from) {
        if (!addedCoinsLine[from]) continue;
        if (from != to) {
            addedCoinsLine[to] = addedCoinsLine[from];
            addedCoinsLine[from] = nullptr;
        }
        ++to;
    }
}

bool CaptionQueue::Add(Text* caption) {
    // Without this, a new caption could land in a gap ahead of older ones.
    SortAddedCoinsLine();
    for (Ref<Text>& slot : addedCoinsLine) {
        if (slot) continue;
        slot = caption;
        return true;
    }
    return false;
}

Text* CaptionQueue::TakeOldest() {
    for (Ref<Text>& slot : addedCoinsLine) {
        if (!slot) continue;
        Text* oldest = slot.Get();
        slot = nullptr;
        return oldest;
    }
    return nullptr;
}

void CaptionQueue::Clear() {
    for (Ref<Text>& slot : addedCoinsLine) slot = nullptr;
}

// The index is not checked; it must be from 0 to SLOTS - 1.
Text* CaptionQueue::slot(int i) const { return addedCoinsLine[i].Get(); }

int CaptionQueue::waiting() const {
    int count = 0;
    for (const Ref<Text>& slot : addedCoinsLine) count += slot ? 1 : 0;
    return count;
}

}  // namespace splashrun
