/*
 * Checks how anchors, pivot, anchored position and size delta become a rectangle in screen pixels,
 * and how moves made in pixels come back as canvas units. The tests build a canvas with elements
 * under it, run a layout for a given screen size and then read world corners or positions. Later
 * tests change a transform between two layouts, to show that the anchored position follows at once
 * and that the next layout agrees with it. Screen y grows upward from the bottom-left corner.
 */
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/UiLayout.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

class LayoutRectTest : public SceneFixture {
protected:
    Canvas& MakeCanvas(float match = 0.0f) {
        SceneObject& object = scene.CreateObject("Canvas");
        object.Add<LayoutRect>();
        Canvas& canvas = object.Add<Canvas>();
        // The shorter-side rule is on by default and must be off here for matchWidthOrHeight to
        // set the scale: 0 follows the width, 1 the height.
        canvas.scaleByShorterSide = false;
        canvas.matchWidthOrHeight = match;
        return canvas;
    }
    LayoutRect& MakeElement(Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                               glm::vec2 position, glm::vec2 size) {
        LayoutRect& rect = scene.CreateObject("Element", &parent).Add<LayoutRect>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.pivot = pivot;
        rect.SetAnchoredPosition(position);
        rect.sizeDelta = size;
        return rect;
    }
    void Layout(glm::vec2 screen) {
        // Input and the layout are given the same screen size so that the two agree. The frame is
        // a by-product, since these tests read the rectangles themselves.
        Input::SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        UiFrame frame;
        UiLayout::Run(scene, screen, frame);
    }
    static void ExpectScreenRect(const LayoutRect& rect, glm::vec2 min, glm::vec2 max) {
        // Corner 0 is the lower left and corner 2 the upper right. They bound the rectangle only
        // while it is unrotated, so the rotated case reads its corners directly.
        const auto corners = rect.GetWorldCorners();
        EXPECT_NEAR(corners[0].x, min.x, 0.01f);
        EXPECT_NEAR(corners[0].y, min.y, 0.01f);
        EXPECT_NEAR(corners[2].x, max.x, 0.01f);
        EXPECT_NEAR(corners[2].y, max.y, 0.01f);
    }
};

TEST_F(LayoutRectTest, AnchorsPivotsAndScreenSizesPlaceElementsInScreenPixels) {
    struct Case {
        const char* what;
        glm::vec2 screen;
        float match;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        glm::vec2 min, max;  // expected screen pixels
    };
    const glm::vec2 mid(0.5f), lo(0.0f), hi(1.0f);
    // At 2160 x 1920 the width ratio is 2 and the height ratio 1; half match takes their geometric
    // mean, the square root of 2, so the 200-unit bar is about 283 pixels high.
    const float root2 = std::sqrt(2.0f);
    const std::vector<Case> cases{
        {"centred at the reference size", {1080, 1920}, 0, mid, mid, mid, {0, 0}, {100, 100}, {490, 910}, {590, 1010}},
        {"centred at half size", {540, 960}, 0, mid, mid, mid, {0, 0}, {100, 100}, {245, 455}, {295, 505}},
        {"bottom-left corner, offset", {540, 960}, 0, lo, lo, lo, {10, 20}, {200, 100}, {5, 10}, {105, 60}},
        {"top-right corner, inset", {1080, 1920}, 0, hi, hi, hi, {-10, -10}, {100, 100}, {970, 1810}, {1070, 1910}},
        {"stretched with margins on a tall phone", {1080, 2400}, 0, lo, hi, mid, {0, 0}, {-40, -40}, {20, 20},
         {1060, 2380}},
        {"matching height on a tall phone", {1080, 2400}, 1, mid, mid, mid, {0, 0}, {100, 100},
         {540 - 62.5f, 1200 - 62.5f}, {540 + 62.5f, 1200 + 62.5f}},
        {"top bar, half match on a wide screen", {2160, 1920}, 0.5f, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200},
         {0, 1920 - 200 * root2}, {2160, 1920}},
        {"stretched across with a left pivot: 30 in from the left, 70 from the right", {1080, 1920}, 0,
         {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {30, 0}, {-100, 100}, {30, 910}, {1010, 1010}},
        {"bottom-centre button with an off-centre pivot", {720, 1280}, 0, {0.5f, 0}, {0.5f, 0}, {0.25f, 0},
         {0, 150}, {400, 160}, {360 - 100 / 1.5f, 100}, {360 + 300 / 1.5f, 100 + 160 / 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas& canvas = MakeCanvas(c.match);
        LayoutRect& rect = MakeElement(canvas.transform(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        Layout(c.screen);
        ExpectScreenRect(rect, c.min, c.max);
        scene.Destroy(canvas.sceneObject());
        // Destruction is deferred, so it is flushed here to keep this case's canvas out of the
        // next layout. The references to canvas and rect must not be used after it.
        scene.FlushDestroyed();
    }
}

TEST_F(LayoutRectTest, ChildrenAnchorToTheirParentsRectangleScaleAndRotation) {
    Canvas& canvas = MakeCanvas();
    LayoutRect& panel = MakeElement(canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400});
    // With a zero size the child is exactly the span between its anchors, the upper-right quarter
    // of the panel.
    LayoutRect& child = MakeElement(panel.transform(), {0.5f, 0.5f}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
    Layout({1080, 1920});
    ExpectScreenRect(child, {200, 200}, {400, 400});

    panel.transform().SetLocalScale(glm::vec3(2.0f));
    Layout({1080, 1920});
    ExpectScreenRect(child, {400, 400}, {800, 800});

    // A quarter turn about the panel's pivot (its lower-left corner).
    panel.transform().SetLocalScale(glm::vec3(1.0f));
    panel.transform().SetLocalEulerAngles({0, 0, 90});
    Layout({1080, 1920});
    // The turn takes (x, y) to (-y, x), so the child's own lower-left corner goes from (200, 200)
    // to (-200, 200) and the child now covers x from -400 to -200.
    const auto corners = child.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, -200, 0.01f);
    EXPECT_NEAR(corners[0].y, 200, 0.01f);
    EXPECT_TRUE(child.ContainsScreenPoint({-300, 300}));
    EXPECT_FALSE(child.ContainsScreenPoint({300, 300}));
}

TEST_F(LayoutRectTest, MovingTheTransformInScreenPixelsMovesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    LayoutRect& marker = MakeElement(canvas.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
    Layout({540, 960});  // half scale: one canvas unit is half a pixel
    // The canvas centre is at (270, 480), so this is a move of (30, 20) pixels, or (60, 40) units.
    // It is read back before another layout runs.
    marker.transform().SetPosition({300, 500, 0});
    EXPECT_NEAR(marker.anchoredPosition().x, 60, 1e-3);
    EXPECT_NEAR(marker.anchoredPosition().y, 40, 1e-3);
    Layout({540, 960});
    EXPECT_NEAR(marker.transform().position().x, 300, 1e-3) << "the layout keeps the moved place";

    // -20 units are -10 pixels from the centre at 270, giving 260 without a layout; at full scale
    // the same offset gives 540 - 20 = 520.
    marker.SetAnchoredPosition({-20, 0});
    EXPECT_NEAR(marker.transform().position().x, 260, 1e-3);
    EXPECT_NEAR(marker.transform().position().y, 480, 1e-3);
    // A new screen size keeps the anchored position, not the pixels.
    Layout({1080, 1920});
    EXPECT_NEAR(marker.transform().position().x, 520, 1e-3);
    EXPECT_EQ(marker.anchoredPosition(), glm::vec2(-20, 0));
}

TEST_F(LayoutRectTest, ReparentingKeepingTheWorldPlaceKeepsItThroughLayout) {
    Canvas& canvas = MakeCanvas();
    LayoutRect& wheel = MakeElement(canvas.transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {400, 400});
    LayoutRect& screen = MakeElement(canvas.transform(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {500, 500});
    LayoutRect& spin = MakeElement(wheel.transform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 50}, {100, 100});
    Layout({540, 960});
    const glm::vec3 before = spin.transform().position();
    spin.transform().SetParent(&screen.transform(), true);
    // The spin stands at (300, 150) units, or pixel (150, 75), and its new anchor at pixel (415,
    // 710). The anchored position is therefore (-530, -1270) as soon as the parent changes.
    const glm::vec2 anchored = spin.anchoredPosition();
    Layout({540, 960});
    EXPECT_NEAR(spin.transform().position().x, before.x, 1e-3);
    EXPECT_NEAR(spin.transform().position().y, before.y, 1e-3);
    EXPECT_NEAR(spin.anchoredPosition().x, anchored.x, 1e-3) << "read before and after the layout alike";
    EXPECT_NEAR(spin.anchoredPosition().y, anchored.y, 1e-3);
    // Relative to the screen panel's bottom-centre anchor, in canvas units.
    EXPECT_NEAR(anchored.x, (before.x - (540 - 125)) * 2, 1e-2);
    EXPECT_NEAR(anchored.y, (before.y - (960 - 250)) * 2, 1e-2);
}

}  // namespace
