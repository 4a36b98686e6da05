/*
 * Moves and turns a camera and checks that, one frame later, an object stands at a set distance
 * and height from it and faces it.
 */
#include "screens/InFrontOfCamera.h"

#include "platform/render/Camera.h"
#include "support/SceneFixture.h"

#include <glm/geometric.hpp>

using namespace engine;
using namespace splashrun;

using InFrontOfCameraTest = SceneFixture;

TEST_F(InFrontOfCameraTest, StandsAheadOfTheMovingCameraAndFacesIt) {
    SceneObject& eye = scene.CreateObject("Main Camera");
    // The component is handed no camera, so it has to find this one by itself.
    eye.tag = "MainCamera";
    eye.Add<Camera>();
    SceneObject& stage = scene.CreateObject("Stage");
    InFrontOfCamera& placement = stage.Add<InFrontOfCamera>();
    placement.distance = 4.0f;
    // Measured along the camera's own up direction, so the pitched pose below also shifts the
    // object sideways in the world.
    placement.height = -0.5f;
    for (const glm::vec3 euler : {glm::vec3(0, 0, 0), glm::vec3(20, 90, 0), glm::vec3(0, -135, 0)}) {
        eye.transform().SetPositionAndRotation({1, 2, 3}, EulerToQuat(euler));
        Frames(1);
        const Transform& t = eye.transform();
        EXPECT_LT(glm::distance(stage.transform().position(), t.position() + t.forward() * 4.0f - t.up() * 0.5f), 1e-4f);
        // A dot product of 0.9999 allows an error of about 0.8 degrees.
        EXPECT_GT(glm::dot(stage.transform().forward(), -t.forward()), 0.9999f) << "its front turned to the camera";
    }
}
