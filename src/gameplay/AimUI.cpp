/*
 * Places the marker from two positions recorded at the press, not from its place in the last
 * frame. AimUIStart must therefore run before AimUIMotion in each press. The glide home works on
 * the anchored position instead and moves one step per call.
 */
#include "gameplay/AimUI.h"

#include "core/GameConfig.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/ui/LayoutRect.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(AimUI);

void AimUI::Reflect(Reflector<AimUI>& r) {
    r.Field("aim", &AimUI::aim);
    r.Field("firstPressPos", &AimUI::firstPressPos);
    r.Field("aimUIPos", &AimUI::aimUIPos);
    r.Handler("AimUIToDeffault", &AimUI::AimUIToDeffault);
}

namespace {
glm::vec3 PointerPosition() { return glm::vec3(Input::mousePosition(), 0.0f); }
}  // namespace

void AimUI::AimUIStart() {
    firstPressPos = PointerPosition();
    if (LayoutRect* marker = aim.Get()) aimUIPos = marker->transform().position();
}

glm::vec3 AimUI::AimUIMotion() {
    LayoutRect* marker = aim.Get();
    const GameConfig* config = GameConfig::Instance();
    if (!marker || !config) return aimUIPos;
    const InputSystem& bounds = config->InputSystem;
    // On a screen 1080 pixels wide sx is 2, so a horizontal bound of 100 becomes 200.
    const float sx = static_cast<float>(Input::screenWidth()) / AUTHORED_WIDTH;
    const float sy = static_cast<float>(Input::screenHeight()) / AUTHORED_HEIGHT;
    // With the marker at y 300 and a finger that went from 200 to 260, y becomes 300 - (200 - 260)
    // = 360. Pixels cut off by a bound do not add up, since each frame starts again from the
    // press.
    const glm::vec3 p = PointerPosition();
    // Upper bound first, then the lower one, so the lower wins when they cross.
    float y = aimUIPos.y - (firstPressPos.y - p.y);
    if (y >= bounds.maxVertical * sy) y = bounds.maxVertical * sy;
    if (y <= bounds.minVertical * sy) y = bounds.minVertical * sy;
    float x = aimUIPos.x - (firstPressPos.x - p.x);
    if (x >= bounds.maxRightHorizontal * sx) x = bounds.maxRightHorizontal * sx;
    if (x <= bounds.maxLeftHorizontal * sx) x = bounds.maxLeftHorizontal * sx;
    const float z = aimUIPos.z - (firstPressPos.z - p.z);
    marker->transform().SetPosition({x, y, z});
    return marker->transform().position();
}

void AimUI::AimUIPositionToDeffault() {
    LayoutRect* marker = aim.Get();
    if (!marker) return;
    const glm::vec2 at = marker->anchoredPosition();
    const float distance = glm::length(at);
    // Also keeps the division by distance below away from zero.
    if (distance * distance < 1e-10f) return;
    const float step = RETURN_SPEED * Time::FrameSeconds();
    // A frame of 0.02 s gives a step of 15 units; from 10 units away the marker lands on its
    // anchor instead of passing it.
    marker->SetAnchoredPosition(step >= distance ? glm::vec2(0.0f) : at - at / distance * step);
}

// Forgets the recorded press only; the marker itself does not move.
void AimUI::AimUIToDeffault() {
    firstPressPos = glm::vec3(0.0f);
    aimUIPos = glm::vec3(0.0f);
}

}  // namespace splashrun
