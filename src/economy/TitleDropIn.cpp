/*
 * Runs one tween sequence at a time: both methods kill the stored sequence before they set a
 * position, so an earlier animation cannot move the title afterwards.
 */
#include "economy/TitleDropIn.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace splashrun {
using namespace engine;

void TitleDropIn::Play(SceneObject* title, glm::vec3 restPosition, glm::vec3 startPosition) {
    headlineSeq.Kill();
    // A null title still stops the animation that was running.
    if (!title) return;
    Transform& place = title->transform();
    place.SetLocalPosition(startPosition);
    headlineSeq = Tweens::CreateSequence();
    headlineSeq.Append(Tweens::MoveLocal(place, restPosition + glm::vec3(0.0f, -9.0f, 0.0f), 0.5f).WithEase(Ease::InSine))
        .Append(Tweens::MoveLocal(place, restPosition, 0.2f).WithEase(Ease::InSine));
}

void TitleDropIn::Reset(SceneObject* title, glm::vec3 startPosition) {
    headlineSeq.Kill();
    if (title) title->transform().SetLocalPosition(startPosition);
}

}  // namespace splashrun
