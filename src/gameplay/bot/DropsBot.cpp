/*
 * Poll is the frame step: it finishes a pending press, prints new results, decides whether there
 * is anything to do, then asks Wanted for a button and taps it once it has been ready for
 * TAP_DELAY. Wanted keeps no progress of its own but reads the screens, the wheel's phase and the
 * chest's state each time, so a tap without effect is simply chosen again. _progressAt feeds the
 * give-up timer: taps, printed results and time with nothing to do push it forward. Once _gaveUp
 * is set it stays set, and Poll then does no more than release a press and print results.
 */
#include "gameplay/bot/DropsBot.h"

#include "economy/ChestDrop.h"
#include "economy/ChestOpen.h"
#include "core/EarnedDrops.h"
#include "economy/FortuneWheel.h"
#include "economy/WheelSegments.h"
#include "economy/WheelSpinDrop.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputState.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRect.h"
#include "gameplay/bot/BotControls.h"
#include "screens/UIManager.h"

#include <cstdio>

namespace splashrun {
using namespace engine;
using namespace BotControls;

namespace {

// Smaller than this on screen, a control is still growing in.
constexpr float MIN_TAPPABLE_PIXELS = 40.0f;

bool Ready(const Button* button) {
    if (!button || !button->IsEnabledInTree() || !button->IsInteractable()) return false;
    const LayoutRect* rect = button->FindComponent<LayoutRect>();
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    // The absolute value makes the size independent of which corner comes first. Both sides must
    // reach the limit: 30 by 60 pixels is not ready, 40 by 60 is.
    const glm::vec2 size = glm::abs(glm::vec2(corners[2] - corners[0]));
    return size.x >= MIN_TAPPABLE_PIXELS && size.y >= MIN_TAPPABLE_PIXELS;
}

}  // namespace

bool DropsBot::Settled() const {
    if (_gaveUp) return true;
    const UIManager* menu = Menu();
    const bool screenOpen = menu && (Shown(menu->canvasFortune) || Shown(menu->chestRandom));
    // The screen test comes first, so the store is not read while a reward screen is open.
    return !screenOpen && EarnedDrops::WheelSpins() == 0 && EarnedDrops::ChestsToOpen() == 0;
}

bool DropsBot::Poll(double now, InputState& state) {
    // The release goes out on the poll after the press, at the same point, and before any other
    // decision: a screen that changed in between must not leave the pointer held down.
    if (_pressing) {
        state.Push(InputEvent::Up(0, _pointer));
        _pressing = false;
        return true;
    }
    if (ReportRests()) _progressAt = now;
    const UIManager* menu = Menu();
    if (!menu || _gaveUp) return false;
    const bool screenOpen = Shown(menu->canvasFortune) || Shown(menu->chestRandom);
    // The store is read only where the menu shows: each read is a database
    // transaction, and during play this runs every frame.
    auto work = [] { return EarnedDrops::WheelSpins() > 0 || EarnedDrops::ChestsToOpen() > 0; };
    if (!screenOpen && !(Shown(menu->canvasMenu) && work())) {
        // Time spent in play or on an empty menu must not count as being stuck, so the give-up
        // timer restarts here.
        _progressAt = now;
        return false;
    }
    if (now - _progressAt > GIVE_UP_AFTER) {
        Log::Warning("Autoplay - the reward screens offered nothing to tap for {} s; leaving the rest unused",
                     GIVE_UP_AFTER);
        _gaveUp = true;
        return false;
    }
    Button* target = Fading() ? nullptr : Wanted();
    if (!Ready(target)) {
        // A button that vanishes, shrinks or is covered by the fade loses its waiting time.
        // Returning true keeps the pointer while waiting.
        _readySince = -1.0;
        return true;
    }
    // The delay belongs to one button: if the choice changes, it starts over. A button ready since
    // 5.0 is tapped on the first poll from 5.6 on. _readyButton serves for comparison and is not
    // dereferenced.
    if (target != _readyButton || _readySince < 0.0) {
        _readyButton = target;
        _readySince = now;
    }
    if (now - _readySince >= TAP_DELAY) {
        Tap(*target, state);
        _progressAt = now;
    }
    return true;
}

// Needs a menu, which Poll has checked before calling. An open screen is dealt with before the
// menu's own buttons, and spins come before chests. Null means wait: Poll then holds the pointer
// without tapping.
Button* DropsBot::Wanted() const {
    const UIManager* menu = Menu();
    // Read when a choice needs them: while the wheel turns or the chest opens, the store is left alone.
    auto spins = [] { return EarnedDrops::WheelSpins(); };
    auto chests = [] { return EarnedDrops::ChestsToOpen(); };
    if (Shown(menu->canvasFortune)) {
        const FortuneWheel* wheel = Singleton<FortuneWheel>::Find();
        // Between the spin tap and the wheel's return to Idle there is nothing to press, and
        // closing now would cut the spin short.
        if (!wheel || wheel->phase() != FortuneWheel::Phase::Idle) return nullptr;
        if (spins() > 0) return wheel->spinButton.Get();
        return BoundButton(menu->canvasFortune.Get(), "Close");
    }
    if (Shown(menu->chestRandom)) {
        const ChestOpen* chest = menu->chestRandom->FindInDescendants<ChestOpen>();
        if (!chest) return nullptr;
        switch (chest->state()) {
            case ChestOpen::State::Squashing:
            case ChestOpen::State::Opening: return nullptr;
            case ChestOpen::State::Closed:
                if (chests() > 0) return BoundButton(menu->chestRandom.Get(), "OpenForItem");
                break;
            case ChestOpen::State::Open: break;
        }
        // One chest per visit: the next opening starts with a closed chest.
        return BoundButton(menu->chestRandom.Get(), "Close");
    }
    if (spins() > 0) return BoundButton(menu->canvasMenu.Get(), "OpenFortune");
    if (chests() > 0) return BoundButton(menu->canvasMenu.Get(), "OpenChestRandom");
    return nullptr;
}

bool DropsBot::ReportRests() {
    Scene* scene = Scene::Active();
    if (!scene) return false;
    bool reported = false;
    // The scene is searched only while the reference is empty; later polls reuse the object found.
    if (!_wheelDrop) _wheelDrop = scene->FindFirst<WheelSpinDrop>();
    if (!_chestDrop) _chestDrop = scene->FindFirst<ChestDrop>();
    const WheelSpinDrop* spins = _wheelDrop.Get();
    const FortuneWheel* wheel = Singleton<FortuneWheel>::Find();
    // The counter is compared with the last one reported, so a resting wheel prints one line, not
    // one per frame. If lastWon is not set yet, the count stays unreported and the next poll tries
    // again.
    if (spins && wheel && spins->spinsAtRest() > _restsReported && spins->lastWon()) {
        _restsReported = spins->spinsAtRest();
        const auto segments = WheelSegments::For(static_cast<int>(wheel->objectsOneByOne.size()));
        const PhysicsBody2D* body = wheel->rbWheel.Get();
        const auto segment = segments && body ? segments->SegmentAt(body->rotation()) : std::nullopt;
        // Segment -1 is printed when the wheel has no segment table, no body or no segment at its
        // angle.
        std::printf("wheel item=%s segment=%d wallet=%d\n", spins->lastWon()->name.c_str(), segment.value_or(-1),
                    Wallet());
        std::fflush(stdout);
        reported = true;
    }
    const ChestDrop* chest = _chestDrop.Get();
    if (chest && chest->chestsShown() > _chestsReported && chest->lastWon()) {
        _chestsReported = chest->chestsShown();
        std::printf("chest item=%s wallet=%d\n", chest->lastWon()->name.c_str(), Wallet());
        std::fflush(stdout);
        reported = true;
    }
    return reported;
}

void DropsBot::Tap(Button& button, InputState& state) {
    _pointer = ScreenCentreOf(button);
    state.Push(InputEvent::Down(0, _pointer));
    _pressing = true;
    // The next tap, even on the same button, has to earn its full delay again.
    _readySince = -1.0;
}

}  // namespace splashrun
