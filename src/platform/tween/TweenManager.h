#pragma once
// Owns every tween of a scene in pooled records and advances them once per frame in
// the loop's tween stage. Creating a tween reuses a free record; a running tween
// allocates nothing. Scene code reaches it through the Tweens facade.
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/TweenPool.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class TweenManager final {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The frame's tween stage: scaled tweens by scaledDt, unscaled ones by unscaledDt (seconds).
    void Advance(float scaledDt, float unscaledDt) {
        if (!_active.empty()) AdvanceActive(scaledDt, unscaledDt);
    }

    // A value (float or glm vector) read by `getter()` when the tween starts and written
    // by `setter(value)` every frame.
    template <class T, class G, class S>
    Tween To(G getter, S setter, T end, float duration) {
        using Traits = TweenValueTraits<T>;
        TweenSetter set = [setter](void*, const TweenValue& v) mutable { setter(Traits::Read(v)); };
        TweenGetter get = [getter](void*, TweenValue& v) mutable { Traits::Write(v, getter()); };
        return Tween(CreateValue(TweenMode::Components, TweenTarget{}, std::move(set), std::move(get),
                                 Traits::COMPONENTS, Pack(end), duration));
    }
    // The same for a value of an object held by a checked handle: getter(Obj&) and
    // setter(Obj&, value) only ever see the object while it lives.
    template <class Obj, class T, class G, class S>
    Tween To(TweenTarget target, G getter, S setter, T end, float duration) {
        using Traits = TweenValueTraits<T>;
        TweenSetter set = [setter](void* o, const TweenValue& v) mutable { setter(*static_cast<Obj*>(o), Traits::Read(v)); };
        TweenGetter get = [getter](void* o, TweenValue& v) mutable { Traits::Write(v, getter(*static_cast<Obj*>(o))); };
        return Tween(CreateValue(TweenMode::Components, target, std::move(set), std::move(get), Traits::COMPONENTS,
                                 Pack(end), duration));
    }
    // A rotation, the shortest way; relative ends compose onto the start (start * end).
    template <class Obj, class G, class S>
    Tween ToRotation(TweenTarget target, G getter, S setter, glm::quat end, float duration) {
        using Traits = TweenValueTraits<glm::quat>;
        TweenSetter set = [setter](void* o, const TweenValue& v) mutable { setter(*static_cast<Obj*>(o), Traits::Read(v)); };
        TweenGetter get = [getter](void* o, TweenValue& v) mutable { Traits::Write(v, getter(*static_cast<Obj*>(o))); };
        return Tween(CreateValue(TweenMode::Rotation, target, std::move(set), std::move(get), 4, Pack(end), duration));
    }
    // From the position at the start through `points`. setter(Obj&, position, orientation)
    // gets a null orientation unless the options ask the target to turn along the path.
    template <class Obj, class G, class S>
    Tween ToPath(TweenTarget target, G getter, S setter, std::span<const glm::vec3> points, float duration,
                 const PathOptions& options) {
        TweenSetter set = [setter](void* o, const TweenValue& v) mutable {
            setter(*static_cast<Obj*>(o), glm::vec3(v.v[0], v.v[1], v.v[2]), v.hasOrientation ? &v.orientation : nullptr);
        };
        TweenGetter get = [getter](void* o, TweenValue& v) mutable {
            TweenValueTraits<glm::vec3>::Write(v, getter(*static_cast<Obj*>(o)));
        };
        return Tween(CreatePath(target, std::move(set), std::move(get), points, duration, options));
    }
    // A rotation shaken through `offsets` (Euler degrees from the start rotation, one
    // waypoint each, the last normally zero), equal time per waypoint.
    template <class Obj, class G, class S>
    Tween ToShake(TweenTarget target, G getter, S setter, std::span<const glm::vec3> offsets, float duration) {
        using Traits = TweenValueTraits<glm::quat>;
        TweenSetter set = [setter](void* o, const TweenValue& v) mutable { setter(*static_cast<Obj*>(o), Traits::Read(v)); };
        TweenGetter get = [getter](void* o, TweenValue& v) mutable { Traits::Write(v, getter(*static_cast<Obj*>(o))); };
        return Tween(CreateShake(target, std::move(set), std::move(get), offsets, duration));
    }

    Sequence CreateSequence();

    // Kills every tween whose target has this key, nested ones included; returns how many.
    int KillTarget(const void* key, bool complete = false);
    int KillAll(bool complete = false);
    // Top-level tweens and sequences not yet ended.
    int ActiveCount() const;

private:
    friend class TweenControl;
    friend class Sequence;

    template <class T>
    static TweenValue Pack(const T& value) {
        TweenValue packed;
        TweenValueTraits<T>::Write(packed, value);
        return packed;
    }

    static TweenManager* Owner(TweenId id);
    void AdvanceActive(float scaledDt, float unscaledDt);
    TweenRecord* Find(TweenId id);
    TweenId Register(std::uint32_t index);
    TweenId CreateValue(TweenMode mode, const TweenTarget& target, TweenSetter&& setter, TweenGetter&& getter,
                        int components, const TweenValue& end, float duration);
    TweenId CreatePath(const TweenTarget& target, TweenSetter&& setter, TweenGetter&& getter,
                       std::span<const glm::vec3> points, float duration, const PathOptions& options);
    TweenId CreateShake(const TweenTarget& target, TweenSetter&& setter, TweenGetter&& getter,
                        std::span<const glm::vec3> offsets, float duration);
    void Kill(TweenId id, bool complete);
    // Sequence building; at < 0 means the end of the timeline.
    void AddToSequence(TweenId sequence, TweenId child, double at, bool join);
    void AddInterval(TweenId sequence, double seconds);
    void AddCallback(TweenId sequence, double at, TweenCallback&& callback);
    bool Building(TweenId sequence, TweenRecord*& record);

    void BeginBusy() { ++_busy; }
    void EndBusy();
    void ReleaseTree(std::uint32_t index);
    void Compact();

    struct ActiveEntry {
        std::uint32_t index;
        std::uint32_t generation;
    };

    TweenPool _pool;
    std::vector<std::uint32_t> _doomed;
    TweenPlayer _player{_pool, _doomed};
    std::vector<ActiveEntry> _active;  // top-level tweens in creation order
    int _busy = 0;
    bool _compact = false;
    std::uint16_t _slot = 0;
    std::uint16_t _slotGeneration = 0;
};

}  // namespace engine
