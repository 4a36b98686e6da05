/*
 * A state machine, polled once per frame, plays a level by pushing pointer Down, Move and Up
 * events into the InputState. Poll finds the LevelControl, then goes through Start, Run, Panel and
 * Report; a tap takes two polls, Press in one and Release in the next, with _held telling which is
 * due. During Run, Steer gets the sideways error in metres from LateralError and has FingerPixels
 * turn it into finger travel.
 */
#include "gameplay/bot/TemplateBot.h"

#include "gameplay/bot/BotControls.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputState.h"
#include "platform/loop/Time.h"
#include "platform/path/LevelPath.h"
#include "platform/path/PathPositioner.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "template/CompleteUI.h"
#include "template/Finish.h"
#include "template/LevelControl.h"
#include "template/PlayerControl.h"
#include "template/PlayerResources.h"
#include "template/SplineMotion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace splashrun {
using namespace engine;
using namespace BotControls;

namespace {

constexpr float GRIP_MARGIN = 40.0f;     // pixels from a screen edge where the finger lets go and grips anew
constexpr float CLOSE_ENOUGH = 0.05f;    // metres across the road
constexpr float BODY_RESPONSE = 5.0f;    // sideways m/s per metre still to go
constexpr float BODY_TOP_SPEED = 8.0f;   // m/s
constexpr float PATH_RESPONSE = 0.3f;    // share of the gap closed per step
constexpr float PATH_TOP_STEP = 0.15f;   // metres per step
constexpr float PATH_SAMPLE = 0.5f;      // metres between the path points searched for a gem

// The panel has played when next stands at full size and nothing moves it.
bool PanelPlayed(const CompleteUI& panel) {
    const Button* next = panel.next.Get();
    return next && !panel.seq.IsActive() && next->transform().localScale().x >= 0.99f && next->IsInteractable();
}

// Distance along the path nearest `point` (across the ground), searched
// from `from` over `span` metres.
float NearestDistance(const LevelPath& path, glm::vec3 point, float from, float span) {
    float best = from, bestGap = std::numeric_limits<float>::max();
    // Near the start of the path `from` is negative: CurrentDistance 1 gives -1, so with a span of
    // 29 the samples run from 0 to 28. Squared gaps are enough for comparing.
    for (float s = std::max(0.0f, from); s <= from + span; s += PATH_SAMPLE) {
        const glm::vec3 d = path.GetPointAtDistance(s) - point;
        const float gap = d.x * d.x + d.z * d.z;
        if (gap < bestGap) {
            bestGap = gap;
            best = s;
        }
    }
    return best;
}

// Signed offset of `point` along the path's own right axis at `distance`, positive to the right.
// Unlike world x, it keeps its meaning through bends.
float Across(const LevelPath& path, float distance, glm::vec3 point) {
    const glm::vec3 right = path.GetRotationAtDistance(distance) * glm::vec3(1, 0, 0);
    return glm::dot(point - path.GetPointAtDistance(distance), right);
}

}  // namespace

bool TemplateBot::Poll(double now, InputState& state) {
    // Still true after the report, so the caller does not go on to the game's own play.
    if (_finished) return true;
    if (!_level) {
        Scene* scene = Scene::Active();
        LevelControl* found = scene ? scene->FindFirst<LevelControl>() : nullptr;
        if (!found) return false;
        _level = found;
        // The wait before the start tap counts from the poll that found the level.
        _since = now;
    }
    const LevelControl* level = _level.Get();
    if (!level) return false;
    switch (_phase) {
        case Phase::Start:
            // Checked before levelStarted, so the finger is up when Run begins and Steer makes its
            // own grip. If the tap did not start the level, _since is unchanged and the next poll
            // taps again without a new wait.
            if (_held) {
                Release(state);
            } else if (level->levelStarted) {
                _phase = Phase::Run;
            } else if (now - _since >= TAP_DELAY) {
                Press({state.screenWidth() * 0.5f, state.screenHeight() * 0.3f}, state);
            }
            return true;
        case Phase::Run:
            if (level->levelCompleted()) {
                // The steering finger must be up before Panel begins: Panel takes a held finger
                // for its own tap on next and would go straight to Report.
                Release(state);
                // Taken now, so the wait for the panel does not count in the reported time.
                _completedAt = Time::SecondsExact();
                _phase = Phase::Panel;
                _since = now;
            } else {
                Steer(*level, state);
            }
            return true;
        case Phase::Panel: {
            const CompleteUI* panel = level->completeUI.Get();
            if (_held) {
                Release(state);
                _phase = Phase::Report;
            } else if (!panel || !PanelPlayed(*panel)) {
                // Restarting the wait on each unready poll means next has to stay ready for
                // TAP_DELAY without a break before it is tapped.
                _since = now;
            } else if (now - _since >= TAP_DELAY) {
                Press(ScreenCentreOf(*panel->next), state);
            }
            return true;
        }
        case Phase::Report:
            // The release of the tap on next has been applied: it has reported the level.
            Report(*level);
            return true;
    }
    return true;
}

void TemplateBot::Steer(const LevelControl& level, InputState& state) {
    const std::optional<float> error = LateralError(level);
    if (!error) return Release(state);
    // Setting the finger down takes the whole poll; the first Move comes with a later one.
    if (!_held) return Press({state.screenWidth() * 0.5f, state.screenHeight() * 0.3f}, state);
    const float dx = std::abs(*error) < CLOSE_ENOUGH ? 0.0f : FingerPixels(level, *error, state);
    // Tests where the move would end. On a screen 1080 pixels wide, 1030 plus 20 passes the limit
    // of 1040, so the finger lifts and the next grip starts at 540, with room to travel further
    // the same way.
    if (_pointer.x + dx < GRIP_MARGIN || _pointer.x + dx > state.screenWidth() - GRIP_MARGIN) return Release(state);
    if (dx == 0.0f) return;
    _pointer.x += dx;
    state.Push(InputEvent::Move(_pointer));
}

// With a path, the distance ahead is measured along it and the sideways error against the
// positioner's offset; without one, world z and x take their places. An empty result makes Steer
// lift the finger.
std::optional<float> TemplateBot::LateralError(const LevelControl& level) const {
    const PlayerControl* control = level.playerControl.Get();
    const PhysicsBody* body = control ? control->playerRb.Get() : nullptr;
    Scene* scene = Scene::Active();
    if (!body || !scene) return std::nullopt;
    const glm::vec3 at = body->transform().position();
    const SplineMotion* spline = scene->FindFirst<SplineMotion>();
    const PathPositioner* positioner = spline ? spline->SplinePositionerComponent.Get() : nullptr;
    const LevelPath* path = positioner ? positioner->path.Get() : nullptr;

    // The nearest gem still ahead, else the finish.
    std::optional<glm::vec3> target;
    // Starting at LOOK_AHEAD lets one comparison both limit the range and pick the nearest gem.
    float nearest = LOOK_AHEAD;
    float targetDistance = 0.0f;
    for (const SceneObject* gem : scene->FindAllWithTag("Resource")) {
        const glm::vec3 p = gem->transform().position();
        // The window runs from 2 m behind the runner to 27 m ahead, wider than what is accepted at
        // both ends. On a straight path a gem 40 m on is matched to about 27 and one far behind to
        // -2, so both fail the test below instead of passing as reachable.
        const float s = path ? NearestDistance(*path, p, spline->CurrentDistance - 2.0f, LOOK_AHEAD + 4.0f) : 0.0f;
        const float ahead = path ? s - spline->CurrentDistance : p.z - at.z;
        if (ahead > 0.3f && ahead < nearest) {
            nearest = ahead;
            target = p;
            targetDistance = s;
        }
    }
    if (!target) {
        const Finish* finish = level.finish.Get();
        const SceneObject* centre = finish ? finish->finalPlayerPos.Get() : nullptr;
        if (!centre) return std::nullopt;
        target = centre->transform().position();
        targetDistance = path ? path->length() : 0.0f;
    }
    // offset.x is the runner's present place across the path: a gem 1.5 m right of the centre with
    // the runner at -0.5 gives 2 m to go.
    if (path) return Across(*path, targetDistance, *target) - positioner->offset.x;
    return target->x - at.x;
}

float TemplateBot::FingerPixels(const LevelControl& level, float metres, const InputState& state) const {
    const float width = static_cast<float>(std::max(state.screenWidth(), 1));
    Scene* scene = Scene::Active();
    // A runner on a spline is moved by position, so metres convert straight to pixels; otherwise
    // the finger sets a sideways speed for the body.
    if (const SplineMotion* spline = scene ? scene->FindFirst<SplineMotion>() : nullptr) {
        if (spline->speedHorizontal == 0.0f) return 0.0f;
        // A gap of 0.2 m asks for 0.06 m in this step; from 0.5 m on, the step stays at 0.15 m.
        const float step = std::clamp(metres * PATH_RESPONSE, -PATH_TOP_STEP, PATH_TOP_STEP);
        return step * width / spline->speedHorizontal;
    }
    const PlayerControl* control = level.playerControl.Get();
    // Zero without a PlayerControl or when a factor is zero; the next line keeps that out of the
    // division.
    const float gain = control ? control->motionForceHorizontal * control->sensMultiplicator * Time::StepSeconds() : 0.0f;
    if (gain == 0.0f) return 0.0f;
    // Sideways speed = pixels x "Mouse X" per pixel x 1000 / width x sensitivity x gain x step.
    const float speed = std::clamp(metres * BODY_RESPONSE, -BODY_TOP_SPEED, BODY_TOP_SPEED);
    // The formula above solved for pixels. Speed reaches its limit of 8 m/s at a gap of 1.6 m.
    return speed / gain * width / (1000.0f * Input::MOUSE_AXIS_PER_PIXEL);
}

void TemplateBot::Press(glm::vec2 at, InputState& state) {
    _pointer = at;
    state.Push(InputEvent::Down(0, _pointer));
    _held = true;
}

void TemplateBot::Release(InputState& state) {
    // With no finger down this does nothing, so callers need not check and no Up is sent without
    // its Down.
    if (!_held) return;
    state.Push(InputEvent::Up(0, _pointer));
    _held = false;
}

void TemplateBot::Report(const LevelControl& level) {
    Scene* scene = Scene::Active();
    const PlayerResources* resources = scene ? scene->FindFirst<PlayerResources>() : nullptr;
    const CompleteUI* panel = level.completeUI.Get();
    std::printf("template outcome=win resources=%d stars=%d game_seconds=%.1f wallet=%d\n",
                resources ? resources->resourceQuantity : 0, panel ? panel->starsQuantity : 0, _completedAt,
                Wallet());
    // Piped output may be held in a buffer; flushing hands the line over before the run is ended.
    std::fflush(stdout);
    _finished = true;
}

}  // namespace splashrun
