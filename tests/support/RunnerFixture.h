/*
 * Parses one JSON string into a running scene, then looks up the components that tests drive or
 * inspect and keeps pointers to them. The constructor sets the screen size and resets the
 * collision layers before it loads the rig, and adds the recording outcome after it. Lookups go by
 * object name, so the names in the string and in the constructor have to agree. The pointer
 * helpers only push input events: a test has to run frames before game code acts on them. StartRun
 * goes before checks that need a moving player.
 */
#pragma once
// A small runner rig, headless: a path along +z, the player on it (path
// follower, kinematic body, capsule, animator, tank), the camera behind it,
// the aim canvas, the water pieces and the aiming services; a fake level
// outcome records Win and Lose. Pointer events go straight into Input.
#include "core/GameConfig.h"
#include "core/LevelOutcome.h"
#include "gameplay/PlayerController.h"
#include "gameplay/WaterAmount.h"
#include "platform/assets/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/path/PathFollower.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/UiSystem.h"
#include "support/GameFixture.h"

#include <string>

using namespace engine;
using namespace splashrun;

// Counts the calls rather than ending anything, so a test can tell one win from a repeated one.
class RecordingOutcome final : public LevelOutcome {
public:
    void Win() override { ++wins; }
    void Lose() override { ++losses; }
    int wins = 0;
    int losses = 0;
};

class RunnerFixture : public GameFixture {
protected:
    // References between components are written as paths of object names, such as
    // Player/Hips/Spine/Nozzle, so renaming or reparenting an object here means changing each
    // string that mentions it. Child positions add up along the tree: the nozzle sits 0.95 + 0.1 +
    // 0.2 = 1.25 above the player's origin and 0.5 ahead of it.
    static constexpr const char* RIG = R"({"objects": [
      {"name": "Path", "components": [{"type": "LevelPath", "smooth": false, "points": [[0, 0, 0], [0, 0, 100]]}]},
      {"name": "Player", "layer": 2, "components": [
        {"type": "PathFollower", "path": "Path"},
        {"type": "PhysicsBody", "isKinematic": true, "useGravity": false},
        {"type": "CapsuleShape", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]},
        {"type": "Animator", "controller": "PlayerAnimation"},
        {"type": "PlayerController", "playerSpinePointToRotate": "Player/Hips/Spine", "speedRot": 8,
         "playerCollider": "Player", "animator": "Player"},
        {"type": "WaterAmount", "insideWater": "Player/Hips/Spine/Tank"}],
       "children": [{"name": "Hips", "transform": {"position": [0, 0.95, 0]}, "children": [
         {"name": "Spine", "transform": {"position": [0, 0.1, 0]}, "children": [
           {"name": "Tank", "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "shader": "WaterTank"}]},
           {"name": "Nozzle", "transform": {"position": [0.3, 0.2, 0.5]}}]}]}]},
      {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 5.81, -6.74], "rotation": [20, 0, 0]},
       "components": [{"type": "Camera"}, {"type": "CameraController", "mainCamera": "Main Camera", "player": "Player"}]},
      {"name": "Aim Canvas", "components": [{"type": "Canvas"}, {"type": "LayoutRect"}, {"type": "AimUI", "aim": "Aim Canvas/Aim"}],
       "children": [{"name": "Aim", "components": [{"type": "LayoutRect", "sizeDelta": [100, 100]},
                                                   {"type": "Image", "catchesPointer": false}]}]},
      {"name": "Water Flow", "components": [{"type": "WaterFlow", "waterFlowDirection": "Water Flow",
         "waterFlow": "Water Flow/Body", "fixPoint": "Player/Hips/Spine/Nozzle"}],
       "children": [{"name": "Body", "active": false, "transform": {"rotation": [90, 0, 0], "scale": [0.1, 0, 0.1]}},
                    {"name": "Stream", "components": [{"type": "ParticleEffect", "playOnAwake": false}]}]},
      {"name": "Splash", "components": [{"type": "ParticleEffect", "playOnAwake": false}]},
      {"name": "Gameplay", "components": [{"type": "Aiming"}, {"type": "AimRaycastCallback"}, {"type": "Shooting"},
        {"type": "VFXManager", "waterStream": "Water Flow/Stream", "waterCollision": "Splash", "waterStreamScalerCoef": 0.5}]}
    ]})";

    RunnerFixture() {
        Input::SetScreenSize(540, 960);
        // The layer settings are reached through a static call, not through the scene, so they are
        // reset before each rig loads to keep one test's changes out of the next.
        Physics::ResetLayerCollisions();
        LoadContext ctx("rig");
        SceneLoader::Load(scene, nlohmann::json::parse(RIG), ctx);
        EXPECT_TRUE(ctx.ok()) << (ctx.ok() ? "" : ctx.problems()[0].ToString());
        // Added in code because the rig string has no outcome; the reference stays at hand for
        // reading the counts.
        outcome = &scene.CreateObject("Level Manager").Add<RecordingOutcome>();
        player = scene.Find("Player")->FindComponent<PlayerController>();
        follower = scene.Find("Player")->FindComponent<PathFollower>();
        tank = scene.Find("Player")->FindComponent<WaterAmount>();
        config = GameConfig::Instance();
    }

    // Down and Up share pointer 0, so Press and Release make one gesture; Move carries no pointer
    // number.
    void Press(glm::vec2 at) { Input::state().Push(InputEvent::Down(0, at)); }
    void MoveTo(glm::vec2 to) { Input::state().Push(InputEvent::Move(to)); }
    void Release() { Input::state().Push(InputEvent::Up(0)); }
    // The player running from now on, as the tutorial overlay's dismissal does.
    void StartRun() {
        // One short frame follows the zero-delay request, so the activation has had a frame to
        // take hold before the test goes on.
        player->ActivateControlsAfterTime(0.0f);
        Frames(1, 0.02f);
    }
    SceneObject& Crate(glm::vec3 at, float mass = 2.0f) {
        SceneObject& crate = scene.CreateObject("Crate");
        crate.transform().SetPosition(at);
        crate.Add<PhysicsBody>().mass = mass;
        // The rig string has no floor, so a crate under gravity would drop away before anything
        // could hit it.
        crate.FindComponent<PhysicsBody>()->useGravity = false;
        crate.Add<BoxShape>().size = {1, 1, 1};
        return crate;
    }

    // Filled by the constructor and not owned here; those to components are good only while the
    // scene's objects live.
    RecordingOutcome* outcome = nullptr;
    PlayerController* player = nullptr;
    PathFollower* follower = nullptr;
    WaterAmount* tank = nullptr;
    GameConfig* config = nullptr;
};
