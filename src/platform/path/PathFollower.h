#pragma once
// Moves its object along a level path at a follow speed, every Update, by
// Time::FrameSeconds() (frame-rate independent). Faces along the path (+z
// forward, +y up) unless told not to. On an open path it stops at the end and
// reports the arrival once; on a closed path it goes round for ever.
#include "platform/path/LevelPath.h"
#include "platform/reflect/HandlerBinding.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <vector>

namespace engine {

class PathFollower final : public Component {
public:
    float followSpeed = 0.0f;   // path units per second; negative runs backwards
    Ref<LevelPath> path;
    float distance = 0.0f;      // path units from the start
    bool orientAlongPath = true;
    std::vector<HandlerBinding> onEndOfPath;  // run once on arrival, in order
    std::function<void()> endOfPathCallback;  // for code; runs after the bindings

    static void Reflect(Reflector<PathFollower>& r);

    // Back to distance 0 and placed there at once; arms the end report again.
    void Restart();
    // Follows another path from the current distance; arms the end report again.
    void SetPath(LevelPath* newPath);
    bool reachedEnd() const { return _endReported; }

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    void Place();
    bool _endReported = false;
};

}  // namespace engine
