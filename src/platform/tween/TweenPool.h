#pragma once
// Slots for tweens in fixed blocks that never move, so a record stays put while its
// callbacks create more tweens. Released slots are reused; each reuse bumps the slot's
// generation, which turns old handles to it into handles to nothing.
#include "platform/tween/TweenRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class TweenPool {
public:
    std::uint32_t Acquire();
    void Release(std::uint32_t index);

    TweenRecord& Hot(std::uint32_t index) { return _hot[index / BLOCK][index % BLOCK]; }
    TweenExtras& Cold(std::uint32_t index) { return _cold[index / BLOCK][index % BLOCK]; }
    // The record if the slot still holds the tween of that generation, else nullptr.
    TweenRecord* Find(std::uint32_t index, std::uint32_t generation);
    std::uint32_t SlotCount() const { return _count; }
    std::uint32_t InUseCount() const { return _count - static_cast<std::uint32_t>(_free.size()); }

private:
    static constexpr std::uint32_t BLOCK = 256;
    std::vector<std::unique_ptr<TweenRecord[]>> _hot;
    std::vector<std::unique_ptr<TweenExtras[]>> _cold;
    std::vector<std::uint32_t> _free;
    std::uint32_t _count = 0;
};

}  // namespace engine
