#pragma once
// A player that acts only through the input, as a person would: it taps the
// buttons that are offered (the tutorial overlay, continue, restart), drags
// the aim marker onto the nearest standing enemy, loose blocker in its lane
// (RunnersLane) or wall button ahead (a closing wall's when PressTiming says),
// sprays, and lets go when nothing is left to hit. It prints one line per
// level outcome: "level=3 outcome=win coins=127 wallet=380 game_seconds=24.6".
// In a physics runner template scene TemplateBot plays instead.
// It claims the daily reward and plays the chest room it leads to
// (DailyRewardBot, ChestRoomBot), shops when it can (ShopBot), uses its wheel
// spins and chests (DropsBot) and reports piggy bank payouts; every line ends
// with the wallet after what it reports, so the lines add up.
// Its skill (0..1) sets how long it takes to react to a new target and how
// far off it aims; at 1 it reacts at once and aims true.
#include "gameplay/bot/ChestRoomBot.h"
#include "gameplay/bot/DailyRewardBot.h"
#include "gameplay/bot/DropsBot.h"
#include "gameplay/bot/ShopBot.h"
#include "gameplay/bot/TargetCache.h"
#include "gameplay/bot/TemplateBot.h"
#include "platform/input/InputSource.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <random>

namespace engine {
class Button;
class InputState;
}  // namespace engine

namespace splashrun {
using namespace engine;

class LevelManager;
class PiggyBank;

class AutoplayBot final : public InputSource {
public:
    // A person needs a moment to read a screen before tapping it.
    static constexpr double TAP_DELAY = 0.6;
    // How far ahead of the player (metres along +z) a target is worth a shot.
    static constexpr float MIN_AHEAD = 1.5f;
    static constexpr float MAX_AHEAD = 22.0f;
    // At skill 0: seconds before it starts aiming at a new target, and the
    // widest miss as a share of the screen width.
    static constexpr double SLOWEST_REACTION = 0.8;
    static constexpr float WIDEST_AIM_ERROR = 0.15f;

    // `seed` drives its own misses only, never the game's random source.
    explicit AutoplayBot(float skill = 1.0f, uint32_t seed = 0);

    void Poll(double now, InputState& state) override;
    // Outcome lines printed so far; the template's line counts as a level's.
    int reportedOutcomes() const { return _reported + (_template.finished() ? 1 : 0); }
    // Nothing is left to play: the template's one level is over.
    bool runOver() const { return _template.finished(); }
    // No spin or chest left to use and no reward screen open.
    bool settled() const { return _drops.Settled(); }

private:
    struct Outcome {
        bool won;
        int level;
        int coins;
        double gameSeconds;
    };
    void WatchOutcomes();
    void WatchPiggyBank();
    // `walletNow` is the wallet the line reports; by default the stored one.
    void ReportPendingWin(std::optional<int> walletNow = std::nullopt);
    void Report(const Outcome& outcome, int wallet);
    Button* OfferedButton(float screenWidth) const;
    struct Target {
        glm::vec3 position;
        const void* identity;  // compared only, to notice a new target
    };
    std::optional<Target> NearestTarget() const;
    void Follow(const Target& target, double now, InputState& state);
    void Tap(Button& button, InputState& state);
    void Aim(glm::vec3 target, InputState& state);
    void LetGo(InputState& state);
    // Taps `button` once it has been on offer for TAP_DELAY.
    void TapWhenRead(Button& button, InputState& state, double now);

    const Button* _seenButton = nullptr;
    double _seenSince = 0.0;
    bool _held = false;
    bool _tapping = false;
    glm::vec2 _pointer{0.0f};
    Ref<LevelManager> _watched;  // the level outcome service the bot listens to
    Ref<PiggyBank> _piggyBank;   // whose payouts the bot reports
    std::optional<Outcome> _pendingWin;  // reported once its coins are banked
    int _reported = 0;
    ShopBot _shop;
    DailyRewardBot _daily;
    ChestRoomBot _chestRoom;
    DropsBot _drops;
    TargetCache _targets;
    TemplateBot _template;  // plays a physics runner template scene instead
    const float _skill;
    std::mt19937 _misses;
    const void* _target = nullptr;
    double _targetSince = 0.0;
    glm::vec2 _aimOffset{0.0f};  // pixels, drawn per target
};

}  // namespace splashrun
