/*
 * Checks that a grid of copies made from a template is rebuilt without leaving earlier copies
 * behind, also after the scene was saved and loaded. The fixture sets up a parent, a switched-off
 * template and a creator with a grid of six. Tests call Regenerate() and compare the creator's
 * objs with the parent's children. That list is the creator's record of its own copies and is
 * saved with the scene, so a later call can find and replace them.
 */
#include "platform/assets/SceneLoader.h"
#include "platform/assets/SceneSaver.h"
#include "platform/random/Random.h"
#include "screens/BackgroundCreator.h"
#include "support/SceneFixture.h"

#include <set>

using namespace engine;
using namespace splashrun;

namespace {

class BackgroundCreatorTest : public SceneFixture {
protected:
    BackgroundCreatorTest() {
        // A fixed seed makes the random scales the same on each run.
        Random::InitState(7);
        parent = &scene.CreateObject("Scenery");
        tree = &scene.CreateObject("Tree");
        tree->transform().SetEulerAngles({0, 45, 0});
        tree->Activate(false);
        creator = &scene.CreateObject("Creator").Add<BackgroundCreator>();
        creator->Parent = &parent->transform();
        creator->Object = &tree->transform();
        creator->DistanceBetweenObjects = 10;
        // This is the number of rows along z, while arraySizeY is the number of copies along x: 2
        // rows of 3 make 6.
        creator->arraySizeX = 2;
        creator->arraySizeY = 3;
        creator->scaleX = creator->scaleY = creator->scaleZ = 1;
        creator->randomizationScaleX = creator->randomizationScaleY = creator->randomizationScaleZ = 0.2f;
    }

    SceneObject* parent = nullptr;
    SceneObject* tree = nullptr;
    BackgroundCreator* creator = nullptr;
};

TEST_F(BackgroundCreatorTest, RegenerateFillsTheGridAndReplacesItsLastCopies) {
    creator->Regenerate();
    ASSERT_EQ(creator->objs.size(), 6u);
    // A set drops duplicates, so two copies on the same spot would leave fewer than six places and
    // fail the comparison.
    std::set<std::pair<float, float>> places;
    for (const Ref<SceneObject>& copy : creator->objs) {
        const Transform& t = copy->transform();
        places.insert({t.position().x, t.position().z});
        EXPECT_EQ(t.parent(), &parent->transform());
        EXPECT_EQ(t.position().y, 0.0f);
        EXPECT_NEAR(t.eulerAngles().y, 45.0f, 1e-3f) << "the template's rotation";
        EXPECT_TRUE(copy->IsActiveSelf()) << "visible though the template is kept switched off";
    }
    const std::set<std::pair<float, float>> grid{{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}};
    EXPECT_EQ(places, grid) << "rows along z, copies along x";

    // Copies the list because the next Regenerate() replaces it. A Ref tests false once its object
    // is destroyed.
    const std::vector<Ref<SceneObject>> first = creator->objs;
    creator->startPoint = {5, 1, -5};
    // 2.5 gives 3 rows, and 3 rows of 3 make the 9 copies expected below.
    creator->arraySizeX = 2.5f;  // a fraction counts as one more row
    creator->Regenerate();
    for (const Ref<SceneObject>& old : first) EXPECT_FALSE(old) << "the last copies are gone at once";
    EXPECT_EQ(creator->objs.size(), 9u);
    Frames(1);
    // Counting the parent's children also finds copies that objs has lost track of.
    EXPECT_EQ(parent->transform().childCount(), 9) << "nothing else left behind";

    creator->arraySizeX = 0;
    creator->Regenerate();
    EXPECT_TRUE(creator->objs.empty());
}

TEST_F(BackgroundCreatorTest, ASavedSceneRemembersItsCopiesSoTheNextRegenerateReplacesThem) {
    creator->Regenerate();
    const nlohmann::json saved = SceneSaver::Save(scene);
    Scene reloaded;
    LoadContext ctx("saved");
    SceneLoader::Load(reloaded, saved, ctx);
    ASSERT_TRUE(ctx.ok()) << ctx.problems()[0].ToString();
    BackgroundCreator* again = reloaded.Find("Creator")->FindComponent<BackgroundCreator>();
    SceneObject* scenery = reloaded.Find("Scenery");
    ASSERT_EQ(again->objs.size(), 6u);
    // Shows that the loaded references lead to objects of the new scene and not to those of the
    // scene that was saved.
    for (const Ref<SceneObject>& copy : again->objs) EXPECT_EQ(copy->transform().parent(), &scenery->transform());
    again->Regenerate();
    RunFrames(reloaded, 1, 0.02f);
    EXPECT_EQ(scenery->transform().childCount(), 6) << "the loaded copies were removed, not left beside new ones";
}

TEST_F(BackgroundCreatorTest, EachAxisIsItsBaseScaleOrTheBaseLessItsRandomisation) {
    std::set<float> seen[3];
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 scale = creator->GetRandomScale();
        for (int axis = 0; axis < 3; ++axis) seen[axis].insert(scale[axis]);
    }
    // The floats are compared exactly: a scale is 1 or 1 - 0.2, with nothing in between, and 200
    // draws have to show both on each axis.
    for (const auto& values : seen) EXPECT_EQ(values, (std::set<float>{0.8f, 1.0f}));
}

}  // namespace
