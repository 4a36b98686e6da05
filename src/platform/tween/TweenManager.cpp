/*
 * Owns the pooled tweens of one manager and drives them each frame. Creation fills a pool slot and
 * registers it in the active list; AdvanceActive then steps the top-level entries through the
 * player, and sequences hold their children as entries sorted by start time. Work that can run
 * callbacks sits between BeginBusy and EndBusy, so slots are released only when the outermost of
 * these ends. Active entries carry a generation and may go stale, which is why the loops over them
 * test each one before use.
 */
#include "platform/tween/TweenManager.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace engine {

namespace {

// Handles name their manager by slot and generation, so a handle kept past its scene
// finds nothing instead of a freed manager. Main thread only.
std::vector<TweenManager*> managers;
// Runs parallel to managers and keeps counting after a manager is gone, so it must not shrink or
// be reset.
std::vector<std::uint16_t> managerGenerations;

}  // namespace

TweenManager::TweenManager() {
    auto free = std::find(managers.begin(), managers.end(), nullptr);
    if (free == managers.end()) {
        assert(managers.size() < std::numeric_limits<std::uint16_t>::max() && "too many tween managers alive");
        managers.push_back(nullptr);
        managerGenerations.push_back(0);
        free = managers.end() - 1;
    }
    _slot = static_cast<std::uint16_t>(free - managers.begin());
    // Raised on creation and again on destruction: the first manager in a slot gets 1, its end
    // makes it 2 and the next one gets 3, so handles holding 1 no longer match.
    _slotGeneration = ++managerGenerations[_slot];
    *free = this;
}

TweenManager::~TweenManager() {
    managers[_slot] = nullptr;
    ++managerGenerations[_slot];
}

TweenManager* TweenManager::Owner(TweenId id) {
    if (id.index == TWEEN_NONE || id.manager >= managers.size()) return nullptr;
    if (managerGenerations[id.manager] != id.managerGeneration) return nullptr;
    return managers[id.manager];
}

// Compares slot and generation only; which manager the id names is settled beforehand through
// Owner.
TweenRecord* TweenManager::Find(TweenId id) { return _pool.Find(id.index, id.generation); }

TweenId TweenManager::Register(std::uint32_t index) {
    TweenRecord& r = _pool.Hot(index);
    // Drop ended entries before the list would grow, so creating and killing without
    // frames in between stays within the same storage.
    if (_compact && _active.size() == _active.capacity()) Compact();
    // The same generation goes into the list and the handle, so reuse of the slot makes both stale
    // together.
    _active.push_back({index, r.generation});
    return TweenId{index, r.generation, _slot, _slotGeneration};
}

void TweenManager::AdvanceActive(float scaledDt, float unscaledDt) {
    BeginBusy();
    // Tweens created by callbacks during this pass start moving next frame.
    std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        ActiveEntry entry = _active[i];
        TweenRecord& r = _pool.Hot(entry.index);
        if (!r.inUse || r.generation != entry.generation || r.killed || r.paused || r.parent != TWEEN_NONE) continue;
        float dt = r.unscaled ? unscaledDt : scaledDt;
        // A zero step is skipped only once the tween has started, so a new one can still begin
        // while the time scale is 0.
        if (dt == 0.0f && r.started) continue;
        _player.Step(entry.index, dt);
    }
    EndBusy();
    // Comes after EndBusy, which sets _compact when it has released slots.
    if (_compact) Compact();
}

void TweenManager::Compact() {
    // An entry whose slot was reused fails the generation test, while the new tween there has an
    // entry of its own. Children go too, since their sequence plays them.
    std::erase_if(_active, [this](const ActiveEntry& e) {
        const TweenRecord& r = _pool.Hot(e.index);
        return !r.inUse || r.generation != e.generation || r.killed || r.parent != TWEEN_NONE;
    });
    _compact = false;
}

void TweenManager::EndBusy() {
    // A kill from a callback inside AdvanceActive only lowers the count from 2 to 1; the release
    // waits for the outer call, which may still be using the record.
    if (--_busy > 0) return;
    // A listed child may already have been released along with its sequence, hence the inUse test.
    if (!_doomed.empty()) {
        // Releasing may not run callbacks, so the list cannot grow under this loop.
        for (std::uint32_t index : _doomed)
            if (_pool.Hot(index).inUse) ReleaseTree(index);
        _doomed.clear();
        _compact = true;  // the stale entries are skipped until the next frame drops them
    }
}

void TweenManager::ReleaseTree(std::uint32_t index) {
    // Children go first because the entry list belongs to the record released last. Callback
    // entries have no child.
    for (const SequenceEntry& entry : _pool.Cold(index).entries)
        if (entry.child != TWEEN_NONE) ReleaseTree(entry.child);
    _pool.Release(index);
}

TweenId TweenManager::CreateValue(TweenMode mode, const TweenTarget& target, TweenSetter&& setter,
                                  TweenGetter&& getter, int components, const TweenValue& end, float duration) {
    std::uint32_t index = _pool.Acquire();
    TweenRecord& r = _pool.Hot(index);
    r.mode = mode;
    r.target = target;
    r.setter = std::move(setter);
    r.components = static_cast<std::uint8_t>(components);
    r.duration = std::max(0.0f, duration);
    // A zero duration stores 0 instead of dividing by zero; 0.5 seconds stores 2.
    r.invDuration = r.duration > 0.0f ? 1.0f / r.duration : 0.0f;
    for (int c = 0; c < 4; ++c) r.end[c] = end.v[c];
    _pool.Cold(index).getter = std::move(getter);
    return Register(index);
}

TweenId TweenManager::CreatePath(const TweenTarget& target, TweenSetter&& setter, TweenGetter&& getter,
                                 std::span<const glm::vec3> points, float duration, const PathOptions& options) {
    TweenId id = CreateValue(TweenMode::Path, target, std::move(setter), std::move(getter), 3, TweenValue{}, duration);
    TweenExtras& x = _pool.Cold(id.index);
    // The points are copied, so the caller's span need only last for this call.
    x.points.assign(points.begin(), points.end());
    x.pathOptions = options;
    return id;
}

TweenId TweenManager::CreateShake(const TweenTarget& target, TweenSetter&& setter, TweenGetter&& getter,
                                  std::span<const glm::vec3> offsets, float duration) {
    TweenId id = CreateValue(TweenMode::Shake, target, std::move(setter), std::move(getter), 4, TweenValue{}, duration);
    _pool.Cold(id.index).points.assign(offsets.begin(), offsets.end());
    return id;
}

Sequence TweenManager::CreateSequence() {
    std::uint32_t index = _pool.Acquire();
    TweenRecord& r = _pool.Hot(index);
    r.mode = TweenMode::Sequence;
    r.ease = Ease::Linear;  // a timeline plays at an even pace unless asked otherwise
    return Sequence(Register(index));
}

void TweenManager::Kill(TweenId id, bool complete) {
    TweenRecord* r = Find(id);
    if (!r || r->killed) return;
    BeginBusy();
    if (complete) _player.Complete(id.index);
    else _player.MarkKilled(id.index);
    EndBusy();
}

int TweenManager::KillTarget(const void* key, bool complete) {
    if (!key) return 0;
    int killed = 0;
    BeginBusy();
    // Scans the whole pool rather than the active list, so tweens nested in sequences are found
    // and counted too.
    for (std::uint32_t i = 0; i < _pool.SlotCount(); ++i) {
        TweenRecord& r = _pool.Hot(i);
        if (!r.inUse || r.killed || r.target.key != key || r.target.IsDead()) continue;
        if (complete) _player.Complete(i);
        else _player.MarkKilled(i);
        ++killed;
    }
    EndBusy();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    BeginBusy();
    std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        ActiveEntry entry = _active[i];
        TweenRecord& r = _pool.Hot(entry.index);
        // Children are passed over here, so a sequence counts as one.
        if (!r.inUse || r.generation != entry.generation || r.killed || r.parent != TWEEN_NONE) continue;
        if (complete) _player.Complete(entry.index);
        else _player.MarkKilled(entry.index);
        ++killed;
    }
    EndBusy();
    return killed;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const ActiveEntry& entry : _active) {
        const TweenRecord& r = const_cast<TweenPool&>(_pool).Hot(entry.index);
        if (r.inUse && r.generation == entry.generation && !r.killed && r.parent == TWEEN_NONE) ++count;
    }
    return count;
}

// Sets record even when it returns false, and then it may be null, so callers use it only on true.
bool TweenManager::Building(TweenId sequence, TweenRecord*& record) {
    record = Find(sequence);
    if (!record || record->killed || record->mode != TweenMode::Sequence) return false;
    if (record->started) {
        Log::Error("A started tween sequence cannot take new elements: build it in the same frame it is created");
        return false;
    }
    return true;
}

void TweenManager::AddToSequence(TweenId sequence, TweenId child, double at, bool join) {
    TweenRecord* seq;
    if (!Building(sequence, seq)) return;
    if (Owner(child) != this) {
        Log::Error("A tween can only join a sequence of its own scene's tween system");
        return;
    }
    TweenRecord* c = Find(child);
    if (!c || c->killed || child == sequence) return;
    if (c->started || c->parent != TWEEN_NONE) {
        Log::Error("A tween that has started or sits in a sequence cannot be added to a sequence");
        return;
    }
    // Walks up from the sequence through its parents; meeting the child there would make a cycle
    // and endless recursion in ReleaseTree.
    for (std::uint32_t p = seq->parent; p != TWEEN_NONE; p = _pool.Hot(p).parent)
        if (p == child.index) return;  // would nest a sequence inside itself
    if (c->loops < 0) {
        Log::Warning("Endless loops inside a sequence play once: loop the sequence instead");
        c->loops = 1;
    }
    TweenExtras& x = _pool.Cold(sequence.index);
    // Append a 2 second tween, join a 3 second one, append another: they start at 0, 0 and 3,
    // because join reuses lastStart and append takes the length so far.
    double start = join ? x.lastStart : at < 0.0 ? x.length : at;
    double length = TweenPlayer::Length(*c);
    c->parent = sequence.index;
    c->fastUntil = -1.0;
    SequenceEntry entry;
    entry.start = start;
    entry.length = length;
    entry.child = child.index;
    // Keeps entries sorted by start; upper_bound places equal starts after the existing ones, so
    // they stay in the order added.
    auto place = std::upper_bound(x.entries.begin(), x.entries.end(), start,
                                  [](double s, const SequenceEntry& e) { return s < e.start; });
    x.entries.insert(place, std::move(entry));
    x.lastStart = start;
    x.length = std::max(x.length, start + length);
    seq->duration = static_cast<float>(x.length);
    // The child still has its own active entry, skipped because of its parent until Compact drops
    // it.
    _compact = true;
}

void TweenManager::AddInterval(TweenId sequence, double seconds) {
    TweenRecord* seq;
    if (!Building(sequence, seq)) return;
    TweenExtras& x = _pool.Cold(sequence.index);
    // Only the length grows, so a Join after an interval still lines up with the last tween.
    // Negative intervals add nothing.
    x.length += std::max(0.0, seconds);
    seq->duration = static_cast<float>(x.length);
}

void TweenManager::AddCallback(TweenId sequence, double at, TweenCallback&& callback) {
    TweenRecord* seq;
    if (!Building(sequence, seq)) return;
    TweenExtras& x = _pool.Cold(sequence.index);
    double start = at < 0.0 ? x.length : at;
    SequenceEntry entry;
    entry.start = start;
    entry.callback = std::move(callback);
    auto place = std::upper_bound(x.entries.begin(), x.entries.end(), start,
                                  [](double s, const SequenceEntry& e) { return s < e.start; });
    x.entries.insert(place, std::move(entry));
    // A callback has no length but can extend the timeline: at 5 in a 3 second sequence it makes
    // the duration 5. lastStart is left alone.
    x.length = std::max(x.length, start);
    seq->duration = static_cast<float>(x.length);
}

}  // namespace engine
