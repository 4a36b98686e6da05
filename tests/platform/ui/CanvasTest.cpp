#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/UiLayout.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

class CanvasTest : public SceneFixture {
protected:
    LayoutRect& Element(Transform& parent, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        LayoutRect& rect = scene.CreateObject("Element", &parent).Add<LayoutRect>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.pivot = pivot;
        rect.SetAnchoredPosition(position);
        rect.sizeDelta = size;
        return rect;
    }
    static bool InsideScreen(const LayoutRect& rect, glm::vec2 screen) {
        const auto corners = rect.GetWorldCorners();
        return corners[0].x >= -0.01f && corners[0].y >= -0.01f && corners[2].x <= screen.x + 0.01f &&
               corners[2].y <= screen.y + 0.01f;
    }
};

// The phone shapes the game is checked on: the shorter side always spans the
// reference's 1080 units, so a button is the same size in canvas units on each.
TEST_F(CanvasTest, TheShorterSideSetsTheScaleAndCornerElementsStayOnScreen) {
    struct Case {
        glm::vec2 screen;
        float scale;         // pixels per canvas unit
        glm::vec2 size;      // the canvas in canvas units
        float scaleWithMinimum;  // with a minimum size of 1080 x 1600
    };
    const Case cases[] = {
        {{540, 960}, 0.5f, {1080, 1920}, 0.5f},
        {{1080, 2400}, 1.0f, {1080, 2400}, 1.0f},
        {{768, 1024}, 768.0f / 1080.0f, {1080, 1440}, 1024.0f / 1600.0f},
        {{960, 540}, 0.5f, {1920, 1080}, 540.0f / 1600.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        SceneObject& object = scene.CreateObject("Canvas");
        object.Add<LayoutRect>();
        Canvas& canvas = object.Add<Canvas>();
        ASSERT_TRUE(canvas.scaleByShorterSide) << "the default for every canvas";
        EXPECT_NEAR(canvas.ScaleFactorFor(c.screen), c.scale, 1e-5f);
        EXPECT_NEAR(canvas.SizeFor(c.screen).x, c.size.x, 0.01f);
        EXPECT_NEAR(canvas.SizeFor(c.screen).y, c.size.y, 0.01f);

        // A top bar's corners and a bottom hint, as the screens anchor them.
        const glm::vec2 lo(0.0f), hi(1.0f), top(0.5f, 1.0f), bottom(0.5f, 0.0f);
        const LayoutRect* pinned[] = {
            &Element(object.transform(), {0, 1}, {0, 1}, {36, -36}, {330, 110}),
            &Element(object.transform(), hi, hi, {-36, -36}, {420, 130}),
            &Element(object.transform(), top, top, {0, -40}, {320, 100}),
            &Element(object.transform(), bottom, bottom, {0, 40}, {640, 120}),
            &Element(object.transform(), lo, lo, {0, 0}, {1080, 1080}),  // the largest square always fits
        };
        Input::SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        UiFrame frame;
        UiLayout::Run(scene, c.screen, frame);
        for (const LayoutRect* rect : pinned) EXPECT_TRUE(InsideScreen(*rect, c.screen));
        const auto wallet = pinned[0]->GetWorldCorners();
        EXPECT_NEAR(wallet[1].y, c.screen.y - 36 * c.scale, 0.01f) << "36 units below the top edge";

        canvas.minimumSize = {1080, 1600};
        EXPECT_NEAR(canvas.ScaleFactorFor(c.screen), c.scaleWithMinimum, 1e-5f);
        EXPECT_GE(canvas.SizeFor(c.screen).y, 1600 - 0.01f);
        scene.Destroy(object);
        scene.FlushDestroyed();
    }
}

}  // namespace
