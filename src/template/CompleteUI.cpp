/*
 * Plays the end-of-level panel as one tween sequence and hides it again. LevelComplete builds the
 * sequence in seq, appending steps in play order and skipping elements whose reference is empty.
 * It animates elements from the scale they have, so the entrance counts on DeffaultUI's zero
 * scale. ButtonFunction stops the animation, hides the panel and only then reports to the game
 * manager.
 */
#include "template/CompleteUI.h"

#include "core/GameManagerBase.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/ParticleEffect.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(CompleteUI);

namespace {

constexpr float GROW_SECONDS = 0.25f;
constexpr float POP_SCALE = 1.5f;
constexpr float SHAKE_SECONDS = 1.0f;
constexpr glm::vec3 SHAKE_STRENGTH{0.0f, 0.0f, 40.0f};  // degrees
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90.0f;

// Overshoots to 1.5 and settles at 1.
void AppendPop(Sequence& seq, Transform& target) {
    // Two appended steps of 0.25 s make a pop last 0.5 s.
    seq.Append(Tweens::Scale(target, POP_SCALE, GROW_SECONDS));
    seq.Append(Tweens::Scale(target, 1.0f, GROW_SECONDS).WithEase(Ease::InSine));
}

}  // namespace

void CompleteUI::Reflect(Reflector<CompleteUI>& r) {
    r.Field("background", &CompleteUI::background, {.required = true});
    r.Field("next", &CompleteUI::next, {.required = true});
    r.Field("stars", &CompleteUI::stars);
    r.Field("levelComplete", &CompleteUI::levelComplete, {.required = true});
    r.Field("starsQuantity", &CompleteUI::starsQuantity);
    r.Field("confetti", &CompleteUI::confetti);
    r.Handler("PlayConfetti", &CompleteUI::PlayConfetti);
    r.Handler("LevelComplete", &CompleteUI::LevelComplete);
    r.Handler("ButtonFunction", &CompleteUI::ButtonFunction);
    r.Handler("DeffaultUI", &CompleteUI::DeffaultUI);
}

void CompleteUI::PlayConfetti() {
    for (const Ref<ParticleEffect>& effect : confetti) {
        if (ParticleEffect* e = effect.Get()) e->Play();
    }
}

void CompleteUI::LevelComplete() {
    // Ends a run still in progress, so that two sequences do not drive the same scales.
    seq.Kill();
    seq = Tweens::CreateSequence();
    if (Image* panel = background.Get()) seq.Append(Tweens::Scale(panel->transform(), 1.0f, GROW_SECONDS));
    if (Image* title = levelComplete.Get()) AppendPop(seq, title->transform());
    // Keeps stars[i] in range in both loops: with three stars, 5 becomes 3 and -1 becomes 0. The
    // clamped count is written back to the field.
    starsQuantity = std::clamp(starsQuantity, 0, static_cast<int>(stars.size()));
    for (int i = 0; i < starsQuantity; ++i) {
        if (Image* star = stars[i].Get()) AppendPop(seq, star->transform());
    }
    // Tracks whether a shake has been appended instead of testing i == 0: if the first star is
    // empty, the second must still be appended, or it would join the last pop.
    bool shaking = false;
    for (int i = 0; i < starsQuantity; ++i) {
        Image* star = stars[i].Get();
        if (!star) continue;
        Tween shake = Tweens::ShakeRotation(star->transform(), SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                            SHAKE_RANDOMNESS, true);
        shake.WithEase(Ease::InCirc);
        // The first shake follows the pops; the others join it.
        if (shaking) seq.Join(shake);
        else seq.Append(shake);
        shaking = true;
    }
    if (Button* button = next.Get()) AppendPop(seq, button->transform());
}

void CompleteUI::ButtonFunction() {
    // Tweens go first: one still running would write its own scale over the zeros set by
    // DeffaultUI.
    seq.Kill();
    if (Button* button = next.Get()) Tweens::Kill(button->transform());
    DeffaultUI();
    if (GameManagerBase* game = Singleton<GameManagerBase>::Instance()) game->LevelCompleted();
}

void CompleteUI::DeffaultUI() {
    // Scale 0 leaves the objects active, so LevelComplete can grow them without switching anything
    // on.
    auto hide = [](Component* element) {
        if (element) element->transform().SetLocalScale(glm::vec3(0.0f));
    };
    hide(levelComplete.Get());
    hide(background.Get());
    for (const Ref<Image>& star : stars) hide(star.Get());
    hide(next.Get());
}

}  // namespace splashrun
