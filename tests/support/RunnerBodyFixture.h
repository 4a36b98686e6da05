#pragma once
// Bodies for the physics runner's tests: a ground, balls that stand in for
// runners and crates, and launch pads; pointer events go straight into Input.
#include "platform/input/Input.h"
#include "support/PhysicsFixture.h"
#include "template/JumpPlatform.h"

#include <string>

using namespace engine;
using namespace splashrun;

class RunnerBodyFixture : public PhysicsFixture {
protected:
    RunnerBodyFixture() { Input::SetScreenSize(1000, 2000); }

    SceneObject& Ball(const std::string& name, const std::string& tag, glm::vec3 at) {
        SceneObject& ball = scene.CreateObject(name);
        ball.tag = tag;
        ball.transform().SetPosition(at);
        ball.Add<PhysicsBody>();
        ball.Add<SphereShape>().radius = 0.3f;
        return ball;
    }
    JumpPlatform& Pad(glm::vec3 at, glm::vec3 size, float jumpForce) {
        SceneObject& pad = scene.CreateObject("Pad");
        pad.transform().SetPosition(at);
        BoxShape& trigger = pad.Add<BoxShape>();
        trigger.size = size;
        trigger.isTrigger = true;
        JumpPlatform& platform = pad.Add<JumpPlatform>();
        platform.jumpForce = jumpForce;
        return platform;
    }
};
