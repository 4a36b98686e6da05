/*
 * Checks the order of the stages in a frame. Components, a routine, a tween and the overlay write
 * their names into one shared journal, which is compared with the expected list after a frame of
 * 0.02 seconds. The first frame and a later one are checked separately, because routines begin and
 * contacts are reported in the first. A last test covers the layout stage when nothing is drawn.
 */
#include "platform/loop/MainLoop.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/UiSystem.h"
#include "support/SceneFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all writers so that their order is kept; each test that uses it clears it first.
std::vector<std::string> journal;

// Notes every moment of the frame it takes part in; from its second frame on,
// a routine, a tween, a contact and a destroy each note theirs too.
class FrameJournal final : public Component {
public:
    Ref<SceneObject> doomed;

protected:
    void OnFirstFrame() override {
        StartRoutine(EveryFrame());
        StartRoutine(AtEveryFrameEnd());
        // The setter ignores its value and only notes that the tween stage ran.
        Tweens::Number(*this, [](FrameJournal&) { return 0.0f; },
                       [](FrameJournal&, float) { journal.push_back("tween"); }, 1.0f, 10.0f);
    }
    void OnPhysicsStep() override { journal.push_back("OnPhysicsStep"); }
    void OnTriggerEntered(Collider&) override { journal.push_back("contact"); }
    void Update() override {
        journal.push_back("Update");
        // Asked for in the middle of the frame, but "destroyed" is expected last: the object goes
        // only at the end of the frame.
        if (SceneObject* object = doomed.Get()) scene().Destroy(*object);
    }
    void OnAfterUpdate() override { journal.push_back("OnAfterUpdate"); }

private:
    Routine EveryFrame() {
        while (true) {
            // Waiting comes before noting, so starting the routine writes nothing by itself.
            co_await NextFrame{};
            journal.push_back("routine");
        }
    }
    Routine AtEveryFrameEnd() {
        while (true) {
            co_await WaitForFrameEnd{};
            journal.push_back("end of frame");
        }
    }
};

class Doomed final : public Component {
protected:
    void OnDestroyed() override { journal.push_back("destroyed"); }
};

class MainLoopTest : public SceneFixture {};

TEST_F(MainLoopTest, TheFrameRunsItsStagesInTheWrittenOrder) {
    journal.clear();
    SceneObject& watcher = scene.CreateObject("Watcher");
    // Without gravity the watcher stays where it is, overlapping the other box, so the trigger is
    // entered once and not left.
    watcher.Add<PhysicsBody>().useGravity = false;
    watcher.Add<BoxShape>().isTrigger = true;
    FrameJournal& frame = watcher.Add<FrameJournal>();
    scene.CreateObject("Touching").Add<BoxShape>();
    loop.SetOverlay([] { journal.push_back("overlay"); });
    Frames(1, 0.02f);  // first frames: the routines and the tween begin
    // Drops the notes of the first frame, so that the list below holds the second frame alone.
    journal.clear();
    // Created after the first frame; set earlier, it would already be destroyed by that frame's
    // Update.
    frame.doomed = &scene.CreateObject("Doomed").Add<Doomed>().sceneObject();

    Frames(1, 0.02f);
    // The trigger was entered in the first step; this step reports nothing new.
    const std::vector<std::string> expected = {"OnPhysicsStep", "Update", "routine", "tween", "OnAfterUpdate",
                                               "overlay", "end of frame", "destroyed"};
    EXPECT_EQ(journal, expected);
}

TEST_F(MainLoopTest, TheFirstStepReportsItsContactsAfterOnPhysicsStep) {
    journal.clear();
    SceneObject& watcher = scene.CreateObject("Watcher");
    watcher.Add<PhysicsBody>().useGravity = false;
    watcher.Add<BoxShape>().isTrigger = true;
    watcher.Add<FrameJournal>();
    scene.CreateObject("Touching").Add<BoxShape>();
    Frames(1, 0.02f);
    // The routine started in OnFirstFrame waits for the next frame; the tween and the frame-end wait run now.
    const std::vector<std::string> expected = {"OnPhysicsStep", "contact", "Update", "tween", "OnAfterUpdate",
                                               "end of frame"};
    EXPECT_EQ(journal, expected);
}

TEST_F(MainLoopTest, AFrameThatDrawsNothingIsNotLaidOut) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.Add<Canvas>();
    SceneObject& image = scene.CreateObject("Image", &canvas.transform());
    image.Add<LayoutRect>().sizeDelta = {100, 100};
    image.Add<Image>();
    Frames(3);
    EXPECT_TRUE(scene.ui().drawList().items.empty()) << "no renderer: no draw list";
    // Laying out by hand gives one item, the image; the canvas adds none of its own. This shows
    // the list above was empty because layout was skipped, not because there was nothing to draw.
    EXPECT_EQ(scene.ui().LayOut().items.size(), 1u) << "the layout stage of a frame that draws lists it";
}

}  // namespace
