/*
 * Moves objects along paths and checks where they are, which way they face and when they report
 * the end. The tests build a path with straight segments, attach a follower with a speed, run
 * frames and compare the result with distances worked out by hand. Arrival is reported both to a
 * named handler and to a callback. The last test builds the same arrangement from scene data and
 * copies it.
 */
#include "platform/assets/SceneLoader.h"
#include "platform/path/PathFollower.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/SceneFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class ArrivalCounter : public Component {
public:
    int arrivals = 0;
    // Registered by name, because the follower's list of end handlers refers to component and
    // handler as text.
    static void Reflect(Reflector<ArrivalCounter>& r) { r.Handler("Arrived", &ArrivalCounter::Arrived); }
    void Arrived() { ++arrivals; }
};
REGISTER_COMPONENT(ArrivalCounter);

class PathFollowerTest : public SceneFixture {
protected:
    LevelPath& MakePath(std::vector<glm::vec3> points, bool closed = false) {
        LevelPath& path = scene.CreateObject("Path").Add<LevelPath>();
        path.points = std::move(points);
        path.closed = closed;
        // Without smoothing the length is simply the sum of the straight segments, which the
        // expected numbers rely on.
        path.smooth = false;
        return path;
    }
    PathFollower& MakeFollower(LevelPath& path, float speed) {
        PathFollower& follower = scene.CreateObject("Runner").Add<PathFollower>();
        follower.path = &path;
        follower.followSpeed = speed;
        return follower;
    }
};

TEST_F(PathFollowerTest, ReachesTheEndAtLengthOverSpeedAtAnyFrameRateAndReportsOnce) {
    // Each rate gets its own engine, scene and loop, so time and objects start afresh.
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        Engine run;
        Scene local;
        MainLoop localLoop(local);
        LevelPath& path = local.CreateObject("Path").Add<LevelPath>();
        path.points = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
        path.smooth = false;
        SceneObject& runner = local.CreateObject("Runner");
        ArrivalCounter& counter = runner.Add<ArrivalCounter>();
        PathFollower& follower = runner.Add<PathFollower>();
        follower.path = &path;
        follower.followSpeed = 5.0f;
        // The same arrival goes out two ways, through this named handler and through the callback
        // below, and each must fire once.
        follower.onEndOfPath.push_back({&runner, "ArrivalCounter", "Arrived", {}, {}});
        int callbacks = 0;
        follower.endOfPathCallback = [&] { ++callbacks; };

        const float dt = 1.0f / fps;
        float arrivedAt = -1.0f;
        // Runs for 6 seconds although the end comes after 4, so a report repeated at the end would
        // be counted.
        for (int frame = 1; frame <= static_cast<int>(6 * fps); ++frame) {
            localLoop.RunFrame(dt);
            // Keeps only the time of the first frame that has reached the end.
            if (arrivedAt < 0 && follower.reachedEnd()) arrivedAt = frame * dt;
        }
        // The path is 10 + 10 = 20 units, so speed 5 takes 4 seconds. Arrival is only seen at the
        // end of a frame, hence a tolerance of one frame, with 1% more for rounding.
        EXPECT_NEAR(arrivedAt, 20.0f / 5.0f, dt * 1.01f) << fps;
        EXPECT_EQ(counter.arrivals, 1) << fps;
        EXPECT_EQ(callbacks, 1) << fps;
        const glm::vec3 end = runner.transform().position();
        EXPECT_NEAR(end.x, 10.0f, 1e-4f);
        EXPECT_NEAR(end.z, 10.0f, 1e-4f);
        EXPECT_NEAR(runner.transform().forward().x, 1.0f, 1e-4f) << "faces along the last segment";
    }
}

TEST_F(PathFollowerTest, RestartGoesBackToTheStartAndArmsTheEndReportAgain) {
    LevelPath& path = MakePath({{0, 0, 0}, {0, 0, 4}});
    PathFollower& follower = MakeFollower(path, 8.0f);
    int arrivals = 0;
    follower.endOfPathCallback = [&] { ++arrivals; };
    // 4 units at speed 8 take half a second, well within these frames.
    Frames(60);
    EXPECT_EQ(arrivals, 1);
    follower.Restart();
    // Checked before any further frame, so Restart itself must reset the distance, the position
    // and the end flag.
    EXPECT_EQ(follower.distance, 0.0f);
    EXPECT_NEAR(follower.transform().position().z, 0.0f, 1e-5f) << "placed at once, not next frame";
    EXPECT_FALSE(follower.reachedEnd());
    Frames(60);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(PathFollowerTest, StandsStillAtSpeedZeroAndGoesRoundAClosedPathWithoutEnding) {
    LevelPath& loopPath = MakePath({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, true);
    PathFollower& follower = MakeFollower(loopPath, 0.0f);
    bool ended = false;
    follower.endOfPathCallback = [&] { ended = true; };
    Frames(30);
    EXPECT_EQ(follower.distance, 0.0f);
    follower.followSpeed = 20.0f;
    Frames(150, 0.02f);  // 3 s: 60 units, one and a half laps
    // One lap is 4 * 10 = 40 units, so 60 units leave a distance of 20, which wraps rather than
    // growing. That is two sides from the start, at the corner (10, 0, 10).
    EXPECT_NEAR(follower.distance, 20.0f, 1e-2f);
    EXPECT_NEAR(follower.transform().position().x, 10.0f, 1e-2f);
    EXPECT_NEAR(follower.transform().position().z, 10.0f, 1e-2f);
    EXPECT_FALSE(ended);
}

TEST_F(PathFollowerTest, SetPathKeepsTheDistanceAndFollowsTheNewPathInWorldSpace) {
    LevelPath& first = MakePath({{0, 0, 0}, {0, 0, 10}});
    PathFollower& follower = MakeFollower(first, 0.0f);
    follower.distance = 3.0f;
    LevelPath& second = MakePath({{0, 0, 0}, {0, 0, 10}});
    // A turned and moved level template carries its path along.
    second.transform().SetPosition({100, 0, 0});
    // Turning by 90 degrees about y takes the path's z direction to x, so 3 units along it are at
    // 100 + 3 = 103.
    second.transform().SetEulerAngles({0, 90, 0});
    follower.SetPath(&second);
    // No frame is run, so SetPath must have placed the follower already.
    const glm::vec3 at = follower.transform().position();
    EXPECT_NEAR(at.x, 103.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_NEAR(follower.transform().forward().x, 1.0f, 1e-4f);
}

TEST_F(PathFollowerTest, PathsAndFollowersLoadFromSceneDataAndCopiesKeepTheirPoints) {
    // The path lies under "Level", which stands at z = 50, so its last point (8, 0, 6) is at (8,
    // 0, 56) in the world. Its length is 6 + 8 = 14.
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "Level", "transform": {"position": [0, 0, 50]}, "children": [
            {"name": "Path", "components": [{"type": "LevelPath", "points": [[0, 0, 0], [0, 0, 6], [8, 0, 6]],
                                             "smooth": false}]}]},
        {"name": "Runner", "components": [
            {"type": "ArrivalCounter"},
            {"type": "PathFollower", "followSpeed": 7, "path": "Level/Path",
             "onEndOfPath": [{"target": "Runner", "component": "ArrivalCounter", "handler": "Arrived"}]}]}]})");
    LoadContext ctx("level.json");
    SceneLoader::Load(scene, document, ctx);
    ASSERT_TRUE(ctx.ok()) << ctx.problems().front().ToString();
    SceneObject& runner = *scene.Find("Runner");
    Frames(120);  // 14 units at 7 per second: 2 s
    EXPECT_EQ(runner.FindComponent<ArrivalCounter>()->arrivals, 1);
    EXPECT_NEAR(runner.transform().position().x, 8.0f, 1e-4f);
    EXPECT_NEAR(runner.transform().position().z, 56.0f, 1e-4f);

    // Three samples lie at distances 0, 7 and 14. The middle one goes 6 units along z and 1 along
    // x, giving (1, 0, 56), so samples are spaced by length and not taken at the corners.
    const std::vector<glm::vec3> drawn = scene.Find("Level/Path")->FindComponent<LevelPath>()->Sample(3);
    const std::vector<glm::vec3> expected = {{0, 0, 50}, {1, 0, 56}, {8, 0, 56}};
    // Asserted because the loop indexes both lists together.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_LT(glm::length(drawn[i] - expected[i]), 1e-4f) << i;

    SceneObject& copy = scene.Spawn(*scene.Find("Level"));
    // Searched under the copy itself, since a search of the scene by name could find the first
    // level's path.
    const LevelPath* copiedPath = copy.transform().Find("Path")->FindComponent<LevelPath>();
    ASSERT_NE(copiedPath, nullptr);
    EXPECT_NEAR(copiedPath->length(), 14.0f, 1e-4f);
}

}  // namespace
