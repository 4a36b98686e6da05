#pragma once
// Handle to one tween; cheap to copy, safe to keep after the tween has ended.
#include "platform/tween/TweenHandle.h"

namespace engine {

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenHandle(id) {}
};

}  // namespace engine
