/*
 * Checks that a full screen switches off the canvases sorted below it while it is active and
 * afterwards restores just those it had switched off.
 */
#include "screens/ScreenCover.h"

#include "platform/ui/Canvas.h"
#include "support/SceneFixture.h"

using namespace engine;
using namespace splashrun;

using ScreenCoverTest = SceneFixture;

TEST_F(ScreenCoverTest, CanvasesBelowTheScreenAreOffWhileItShowsAndComeBackAsTheyWere) {
    auto canvasAt = [&](const char* name, int order) -> Canvas& {
        Canvas& c = scene.CreateObject(name).Add<Canvas>();
        c.sortOrder = order;
        return c;
    };
    Canvas& overlay = canvasAt("Overlay", 10);
    Canvas& hud = canvasAt("Hud", 0);
    Canvas& alreadyOff = canvasAt("Off", 5);
    alreadyOff.SetEnabled(false);
    Canvas& fade = canvasAt("Fade", 100);
    SceneObject& screen = scene.CreateObject("Chest Screen");
    // The screen is put together while inactive, so its canvas reference is already set when it is
    // first shown.
    screen.Activate(false);
    Canvas& own = screen.Add<Canvas>();
    own.sortOrder = 30;
    screen.Add<ScreenCover>().canvas = &own;

    screen.Activate(true);
    EXPECT_FALSE(overlay.enabled());
    EXPECT_FALSE(hud.enabled());
    // Its order of 100 is above the screen's 30, while 10, 5 and 0 are below.
    EXPECT_TRUE(fade.enabled()) << "drawn above the screen";
    EXPECT_TRUE(own.enabled());
    EXPECT_TRUE(overlay.sceneObject().IsActiveSelf()) << "objects stay on";
    screen.Activate(false);
    EXPECT_TRUE(overlay.enabled());
    EXPECT_TRUE(hud.enabled());
    // Switching on all lower canvases when the screen closes would fail here, as this one was off
    // beforehand.
    EXPECT_FALSE(alreadyOff.enabled()) << "back as it was";
}
