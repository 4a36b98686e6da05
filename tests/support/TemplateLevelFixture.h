/*
 * Assembles a level object by object and links the parts through their public fields, with
 * LevelControl last because it refers to most of the others. Finish and LevelControl point at each
 * other, so the finish gets its link once both exist. The constructor then runs one frame, so a
 * test starts with a level that has updated once and has seen no press. Tap supplies the press,
 * and Scale reads whether a panel element is showing.
 */
#pragma once
// A template level built in code: the player, a finish, the counter, the
// panel with three stars and a camera, wired the way the scenes wire them;
// a game core that records the completions reported to it.
#include "core/GameManagerBase.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereShape.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "template/CameraControl.h"
#include "template/CompleteUI.h"
#include "template/Finish.h"
#include "template/GameplayUI.h"
#include "template/LevelControl.h"
#include "template/PlayerControl.h"
#include "template/PlayerResources.h"
#include "template/ResourceCollector.h"

using namespace engine;
using namespace splashrun;

// Counts the reports, so a test can see both that one arrived and that no second one did.
class RecordingGameManager final : public GameManagerBase {
public:
    void LevelCompleted() override { ++completions; }
    int completions = 0;
};

class TemplateLevelFixture : public GameFixture {
protected:
    TemplateLevelFixture() {
        game = &scene.CreateObject("Game").Add<RecordingGameManager>();

        player = &scene.CreateObject("Player");
        player->tag = "Player";
        player->transform().SetPosition({1, 0.5f, 8});
        body = &player->Add<PhysicsBody>();
        // Nothing here holds the player up, so without this its height would change by falling and
        // hide what the finish does to it.
        body->useGravity = false;
        playerCollider = &player->Add<SphereShape>();
        control = &player->Add<PlayerControl>();
        control->playerRb = body;
        // At 0.02 s physics steps this makes 300 * 0.02 = 6 m/s forward.
        control->motionForceVertical = 300;

        SceneObject& finishObject = scene.CreateObject("Finish");
        finish = &finishObject.Add<Finish>();
        finish->finalPlayerPos = &scene.CreateObject("Centre", &finishObject.transform());
        // Differs from the player's start on each axis: the pull shows as x going from 1 to 0 and
        // z reaching 10, while a y of 3 would give away a pull that also changed the height.
        finish->finalPlayerPos->transform().SetPosition({0, 3, 10});

        SceneObject& counter = scene.CreateObject("Counter");
        // Hidden at first, so a test can see the level's start switch it on.
        counter.Activate(false);
        label = &counter.Add<Text>();
        label->text = "0";
        gameplayUI = &scene.CreateObject("Gameplay UI").Add<GameplayUI>();
        gameplayUI->text = label;

        panel = &scene.CreateObject("Panel").Add<CompleteUI>();
        // Panel elements are hidden by a scale of zero while their objects stay active, which is
        // why tests read the scale.
        auto hidden = [&](const char* name) -> Image* {
            Image& image = scene.CreateObject(name).Add<Image>();
            image.transform().SetLocalScale(glm::vec3(0.0f));
            return &image;
        };
        panel->background = hidden("Background");
        panel->levelComplete = hidden("Title");
        for (const char* name : {"Star 1", "Star 2", "Star 3"}) panel->stars.emplace_back(hidden(name));
        Image* nextImage = hidden("Next");
        // The button shares the image's object, so one transform scales both.
        panel->next = &nextImage->sceneObject().Add<Button>();
        panel->starsQuantity = 3;

        camera = &scene.CreateObject("Camera").Add<CameraControl>();
        // Player minus camera is (1 - 1, 0.5 - 4, 8 - 2) = (0, -3.5, 6), the offset the level test
        // expects.
        camera->transform().SetPosition({1, 4, 2});
        camera->followTarget = player;

        level = &scene.CreateObject("Level").Add<LevelControl>();
        level->cameraControl = camera;
        level->playerControl = control;
        level->finish = finish;
        level->gameplayUI = gameplayUI;
        level->completeUI = panel;
        finish->levelControl = level;
        // Comes last so that no component has its first frame with links still unset.
        Frames(1);
    }

    // Press and release go into separate frames, so the finger is down for one whole frame.
    void Tap() {
        Input::state().Push(InputEvent::Down(0, {300, 300}));
        Frames(1);
        Input::state().Push(InputEvent::Up(0));
        Frames(1);
    }
    // Reads x alone, which is enough where an element is scaled evenly on all axes.
    float Scale(const Component* c) const { return c->transform().localScale().x; }

    RecordingGameManager* game = nullptr;
    SceneObject* player = nullptr;
    PhysicsBody* body = nullptr;
    SphereShape* playerCollider = nullptr;
    PlayerControl* control = nullptr;
    Finish* finish = nullptr;
    Text* label = nullptr;
    GameplayUI* gameplayUI = nullptr;
    CompleteUI* panel = nullptr;
    CameraControl* camera = nullptr;
    LevelControl* level = nullptr;
};
