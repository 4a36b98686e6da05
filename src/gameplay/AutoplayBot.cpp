#include "gameplay/AutoplayBot.h"

#include "core/LevelManager.h"
#include "core/Money.h"
#include "core/StorageManager.h"
#include "economy/PiggyBank.h"
#include "gameplay/AimUI.h"
#include "gameplay/ObstacleButton.h"
#include "gameplay/PlayerController.h"
#include "gameplay/bot/BotControls.h"
#include "gameplay/bot/PressTiming.h"
#include "gameplay/bot/RunnersLane.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputState.h"
#include "platform/loop/Time.h"
#include "platform/path/PathFollower.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRect.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace splashrun {
using namespace engine;
using namespace BotControls;

namespace {

// A button narrower than this share of the screen's width is hidden (result
// screens hide theirs by scaling them to nothing) or still growing in. A share,
// not pixels: the canvas scales with the window, and so do its buttons.
constexpr float MIN_TAPPABLE_SHARE = 40.0f / 540.0f;

bool Tappable(const Button& button, float screenWidth) {
    const LayoutRect* rect = button.FindComponent<LayoutRect>();
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    const glm::vec2 size = glm::abs(glm::vec2(corners[2] - corners[0]));
    const float least = MIN_TAPPABLE_SHARE * screenWidth;
    return size.x >= least && size.y >= least;
}

bool OnScreen(glm::vec2 p, const InputState& state) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(state.screenWidth()) &&
           p.y < static_cast<float>(state.screenHeight());
}

}  // namespace

AutoplayBot::AutoplayBot(float skill, uint32_t seed) : _skill(std::clamp(skill, 0.0f, 1.0f)), _misses(seed) {}

void AutoplayBot::Poll(double now, InputState& state) {
    if (_template.Poll(now, state)) return;
    if (const Scene* scene = Scene::Active()) _targets.Refresh(*scene);
    WatchOutcomes();
    WatchPiggyBank();
    ReportPendingWin();
    if (_tapping) {
        state.Push(InputEvent::Up(0, _pointer));
        _tapping = false;
        return;
    }
    BotChoice rewards = _daily.Choose(now);
    if (!rewards.busy) rewards = _chestRoom.Choose(now);
    if (rewards.busy) {
        LetGo(state);
        if (rewards.tap) TapWhenRead(*rewards.tap, state, now);
        else _seenButton = nullptr;
        return;
    }
    if (_shop.Poll(now, state) || _drops.Poll(now, state)) {
        _seenButton = nullptr;
        return;
    }
    if (Button* offered = OfferedButton(static_cast<float>(state.screenWidth()))) {
        LetGo(state);
        TapWhenRead(*offered, state, now);
        return;
    }
    _seenButton = nullptr;
    if (const auto target = NearestTarget()) {
        Follow(*target, now, state);
    } else {
        _target = nullptr;
        LetGo(state);
    }
}

void AutoplayBot::Follow(const Target& target, double now, InputState& state) {
    if (target.identity != _target) {
        _target = target.identity;
        _targetSince = now;
        const float widest = (1.0f - _skill) * WIDEST_AIM_ERROR * static_cast<float>(state.screenWidth());
        if (widest > 0.0f) {
            std::uniform_real_distribution<float> within(-widest, widest);
            _aimOffset = {within(_misses), within(_misses)};
        }
    }
    // Still taking the new target in: the finger stays where it is.
    if (now - _targetSince < (1.0 - _skill) * SLOWEST_REACTION) return;
    Aim(target.position, state);
}

void AutoplayBot::WatchOutcomes() {
    if (_watched) return;
    Scene* scene = Scene::Active();
    LevelManager* outcome = scene ? scene->FindFirst<LevelManager>() : nullptr;
    if (!outcome) return;
    _watched = outcome;
    outcome->AddOutcomeListener([this](bool won) {
        const StorageManager* storage = Singleton<StorageManager>::Find();
        const Money* money = Singleton<Money>::Find();
        const int index = storage ? storage->CurrentLevelIndex() : 0;
        // A win has already advanced the level index past the level played.
        const Outcome outcome{won, won ? index : StorageManager::SaturatingAdd(index, 1), money ? money->moneyCollectedThisLevel : 0,
                              Time::SecondsExact()};
        if (won) _pendingWin = outcome;
        else Report(outcome, storage ? storage->CurrentMoneyIndex() : 0);
    });
}

void AutoplayBot::WatchPiggyBank() {
    if (_piggyBank) return;
    Scene* scene = Scene::Active();
    PiggyBank* bank = scene ? scene->FindFirst<PiggyBank>() : nullptr;
    if (!bank) return;
    _piggyBank = bank;
    // The deposit of a continue pays out before the bot's next look: the won
    // level's line comes first, with the wallet before the payout.
    bank->AddPayoutListener([this](int payout, int wallet) {
        ReportPendingWin(wallet - payout);
        std::printf("piggy payout=%d wallet=%d\n", payout, wallet);
        std::fflush(stdout);
    });
}

void AutoplayBot::ReportPendingWin(std::optional<int> walletNow) {
    if (!_pendingWin) return;
    const LevelManager* outcome = _watched.Get();
    // Continue banks the coins and opens the next attempt.
    if (outcome && outcome->attemptEnded()) return;
    const StorageManager* storage = Singleton<StorageManager>::Find();
    Report(*_pendingWin, walletNow.value_or(storage ? storage->CurrentMoneyIndex() : 0));
    _pendingWin.reset();
}

void AutoplayBot::Report(const Outcome& outcome, int wallet) {
    std::printf("level=%d outcome=%s coins=%d wallet=%d game_seconds=%.1f\n", outcome.level,
                outcome.won ? "win" : "loss", outcome.coins, wallet, outcome.gameSeconds);
    std::fflush(stdout);
    ++_reported;
}

Button* AutoplayBot::OfferedButton(float screenWidth) const {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    Button* best = nullptr;
    for (const Ref<Button>& ref : _targets.buttons()) {
        Button* button = TargetCache::Live(ref);
        if (!button || !button->IsEnabledInTree() || !button->IsInteractable() || !Tappable(*button, screenWidth)) continue;
        if (ShopBot::OnEconomyScreen(*button)) continue;
        // The last found is drawn last: on top.
        best = button;
    }
    return best;
}

std::optional<AutoplayBot::Target> AutoplayBot::NearestTarget() const {
    Scene* scene = Scene::Active();
    PlayerController* player = scene ? scene->FindFirst<PlayerController>() : nullptr;
    Camera* camera = Camera::main();
    if (!player || !camera || !player->isPlayerControlActive) return std::nullopt;
    const glm::vec3 from = player->transform().position();
    std::optional<Target> best;
    float bestAhead = std::numeric_limits<float>::max();
    auto consider = [&](const SceneObject& object, float lift = 0.8f) {
        const glm::vec3 at = object.transform().position() + glm::vec3(0.0f, lift, 0.0f);
        const float ahead = at.z - from.z;
        if (ahead < MIN_AHEAD || ahead > MAX_AHEAD || ahead >= bestAhead) return;
        bestAhead = ahead;
        best = Target{at, &object};
    };
    // Standing enemies keep their tag; downed ones lose it.
    for (const Ref<SceneObject>& ref : _targets.enemies()) {
        if (SceneObject* enemy = TargetCache::Live(ref, "Enemy")) consider(*enemy);
    }
    // Loose blockers in the way are pushed aside by the stream.
    for (const Ref<SceneObject>& ref : _targets.obstacles()) {
        SceneObject* obstacle = TargetCache::Live(ref, "Obstacle");
        if (!obstacle) continue;
        // A wall with a button is opened by the button, not pushed.
        if (obstacle->FindInDescendants<ObstacleButton>()) continue;
        const PhysicsBody* body = obstacle->FindComponent<PhysicsBody>();
        const PathFollower* runner = player->splineFollower.Get();
        if (body && !body->isKinematic && runner && RunnersLane::Blocks(*runner, obstacle->transform().position()))
            consider(*obstacle);
    }
    // A button still up on its wall: the stream on it sinks the wall.
    for (const Ref<ObstacleButton>& ref : _targets.obstacleButtons()) {
        ObstacleButton* button = TargetCache::Live(ref);
        if (button && button->transform().position().y > from.y && PressTiming::Due(*button, from, player->speedMotion))
            consider(button->sceneObject(), 0.0f);
    }
    return best;
}

void AutoplayBot::TapWhenRead(Button& button, InputState& state, double now) {
    if (&button != _seenButton) {
        _seenButton = &button;
        _seenSince = now;
    }
    if (now - _seenSince >= TAP_DELAY) Tap(button, state);
}

void AutoplayBot::Tap(Button& button, InputState& state) {
    _pointer = ScreenCentreOf(button);
    state.Push(InputEvent::Down(0, _pointer));
    _tapping = true;
    _seenButton = nullptr;
}

void AutoplayBot::Aim(glm::vec3 target, InputState& state) {
    Camera* camera = Camera::main();
    Scene* scene = Scene::Active();
    AimUI* marker = scene ? scene->FindFirst<AimUI>() : nullptr;
    if (!camera || !marker || !marker->aim) return;
    const glm::vec2 wanted = glm::vec2(camera->WorldToScreenPoint(target)) + _aimOffset;
    if (!OnScreen(wanted, state)) return LetGo(state);
    if (!_held) {
        // Press low on the open screen, away from any button, then steer.
        _pointer = {state.screenWidth() * 0.5f, state.screenHeight() * 0.3f};
        state.Push(InputEvent::Down(0, _pointer));
        _held = true;
        return;
    }
    // The marker follows the finger's travel: move the finger by what the
    // marker still lacks.
    const glm::vec2 markerAt(marker->aim->transform().position());
    _pointer += wanted - markerAt;
    _pointer.x = std::clamp(_pointer.x, 0.0f, state.screenWidth() - 1.0f);
    _pointer.y = std::clamp(_pointer.y, 0.0f, state.screenHeight() - 1.0f);
    state.Push(InputEvent::Move(_pointer));
}

void AutoplayBot::LetGo(InputState& state) {
    if (!_held) return;
    state.Push(InputEvent::Up(0, _pointer));
    _held = false;
}

}  // namespace splashrun
