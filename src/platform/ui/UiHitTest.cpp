/*
 * Forwards pointer questions to the UI of the active scene, so that callers need no scene of their
 * own. With no active scene the answers are false, or null for the object.
 */
#include "platform/ui/UiHitTest.h"

#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

namespace engine {

namespace {

const UiSystem* ActiveUi() {
    Scene* scene = Scene::Active();
    return scene ? &scene->ui() : nullptr;
}

}  // namespace

bool UiHitTest::IsPointerOverUi() {
    const UiSystem* ui = ActiveUi();
    return ui && ui->pointerOverUi();
}

bool UiHitTest::IsPressOverUi() {
    const UiSystem* ui = ActiveUi();
    return ui && ui->pressBeganOverUi();
}

SceneObject* UiHitTest::ObjectUnderPointer() {
    const UiSystem* ui = ActiveUi();
    return ui ? ui->objectUnderPointer() : nullptr;
}

}  // namespace engine
