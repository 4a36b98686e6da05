#pragma once
// The level-complete panel: the background grows in, the title pops, each
// shown star pops in turn, the stars shake together, and the next button
// pops last. With n stars that takes 0.75 + 0.5 n + (1 if n > 0) + 0.5 s.
// The next button hides the panel and reports the completed level.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

#include <vector>

namespace engine {
class Button;
class Image;
class ParticleEffect;
}  // namespace engine

namespace splashrun {
using namespace engine;

class CompleteUI final : public Component {
public:
    Ref<Image> background;
    Ref<Button> next;
    std::vector<Ref<Image>> stars;  // in display order
    Ref<Image> levelComplete;
    int starsQuantity = 0;          // clamped into [0, stars] when the panel plays
    std::vector<Ref<ParticleEffect>> confetti;
    Sequence seq;

    static void Reflect(Reflector<CompleteUI>& r);

    void PlayConfetti();
    void LevelComplete();
    // Bound to next.
    void ButtonFunction();
    // Every element back to scale 0, hidden.
    void DeffaultUI();
};

}  // namespace splashrun
