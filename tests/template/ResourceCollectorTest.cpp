/*
 * Hands trigger contacts straight to a ResourceCollector, with no physics needed to produce them,
 * and checks the count, the label and which objects are switched off.
 */
#include "support/TemplateLevelFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

using ResourceCollectorTest = TemplateLevelFixture;

TEST_F(ResourceCollectorTest, ResourcesAreTakenOnceCountedFromZeroAndShown) {
    PlayerResources& resources = player->Add<PlayerResources>();
    // A leftover count, so the 0 expected after the first frame has to come from the components'
    // own start.
    resources.resourceQuantity = 7;
    ResourceCollector& collector = player->Add<ResourceCollector>();
    collector.playerResources = &resources;
    collector.gameplayUI = gameplayUI;
    Frames(1);
    EXPECT_EQ(resources.resourceQuantity, 0) << "every load counts from 0";
    EXPECT_EQ(label->text, "0");

    auto pickup = [&](const char* tag) -> SphereShape& {
        SceneObject& object = scene.CreateObject(tag);
        object.tag = tag;
        SphereShape& shape = object.Add<SphereShape>();
        shape.isTrigger = true;
        return shape;
    };
    SphereShape& gem = pickup("Resource");
    SphereShape& rock = pickup("Obstacle");
    collector.OnTriggerEntered(gem);
    collector.OnTriggerEntered(gem);
    collector.OnTriggerEntered(rock);
    // Four contacts make 2: the first gem and this new one count, the repeated gem and the
    // obstacle do not.
    collector.OnTriggerEntered(pickup("Resource"));
    EXPECT_EQ(resources.resourceQuantity, 2);
    EXPECT_EQ(label->text, "2");
    EXPECT_FALSE(gem.sceneObject().IsActiveSelf()) << "a taken resource is switched off";
    EXPECT_TRUE(rock.sceneObject().IsActiveSelf());
}

}  // namespace
