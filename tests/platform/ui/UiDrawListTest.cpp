/*
 * Checks the list of quads and text runs that the UI hands over for drawing: their order, pixel
 * sizes, colours and texture parts. A test builds elements under a canvas, calls DrawnFrame to
 * step the scene and lay the UI out, and then reads items by index. The list is a snapshot, so a
 * change to a component shows only after another layout. Text fitting and immediate labels are
 * checked apart from that list, through Text and ImmediateGui.
 */
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/UiSystem.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

class UiDrawListTest : public SceneFixture {
protected:
    UiDrawListTest() {
        // At this size one canvas unit is half a pixel, so the expected pixel values in the draw
        // list are half the numbers given to Element.
        Input::SetScreenSize(540, 960);  // half the reference size
        ui = &scene.ui();
        canvas = &scene.CreateObject("Canvas").Add<Canvas>();
    }

    SceneObject& Element(const char* name, Transform& parent, glm::vec2 position, glm::vec2 size) {
        SceneObject& object = scene.CreateObject(name, &parent);
        auto& rect = object.Add<LayoutRect>();
        // The anchors and pivot keep their defaults, which put position (0, 0) at the screen
        // centre, pixel (270, 480).
        rect.SetAnchoredPosition(position);
        rect.sizeDelta = size;
        return object;
    }
    // A frame, laid out as one that draws would be (the test has no renderer).
    void DrawnFrame() {
        Frames(1);
        ui->LayOut();
    }
    // Reading by index also checks order and kind: at throws past the end of the list, and
    // std::get throws when the item is of the other type.
    const UiQuad& QuadAt(size_t i) const { return std::get<UiQuad>(ui->drawList().items.at(i)); }
    const UiTextRun& TextAt(size_t i) const { return std::get<UiTextRun>(ui->drawList().items.at(i)); }

    UiSystem* ui = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UiDrawListTest, ItemsComeBackToFrontInScreenPixelsWithGroupAlpha) {
    SceneObject& panel = Element("Panel", canvas->transform(), {0, 0}, {600, 400});
    // The group's alpha multiplies that of everything in the panel: the image gets 0.8 * 0.5 = 0.4
    // and the opaque caption 0.5.
    panel.Add<FadeGroup>().alpha = 0.5f;
    Image& back = panel.Add<Image>();
    back.color = {1, 0, 0, 0.8f};
    back.cornerRadius = 500;  // more than the shape allows
    SceneObject& caption = Element("Caption", panel.transform(), {0, 100}, {500, 100});
    Text& text = caption.Add<Text>();
    text.text = "Hello";
    // Font size, outline and shadow are in canvas units too, so they are halved along with the
    // rectangle.
    text.fontSize = 48;
    text.outlineWidth = 4;
    text.shadowOffset = {2, -2};
    text.alignment = TextAlign::MiddleCenter;
    // A later canvas with a lower sort order draws first.
    Canvas& under = scene.CreateObject("Under").Add<Canvas>();
    under.sortOrder = -1;
    Element("Floor", under.transform(), {0, 0}, {10, 10}).Add<Image>();

    DrawnFrame();
    ASSERT_EQ(ui->drawList().items.size(), 3u);
    EXPECT_EQ(QuadAt(0).size, glm::vec2(5, 5)) << "the lower canvas first";
    const UiQuad& quad = QuadAt(1);
    EXPECT_EQ(quad.center, glm::vec2(270, 480));
    EXPECT_EQ(quad.size, glm::vec2(300, 200));
    EXPECT_FLOAT_EQ(quad.color.a, 0.4f);
    // 500 units would be 250 pixels; half of the 200-pixel height limits the radius to 100.
    EXPECT_FLOAT_EQ(quad.cornerRadius, 100.0f) << "clamped to half the shorter side";
    const UiTextRun& run = TextAt(2);
    EXPECT_EQ(run.text, "Hello");
    EXPECT_EQ(run.center, glm::vec2(270, 530));
    EXPECT_FLOAT_EQ(run.fontSize, 24.0f);
    EXPECT_FLOAT_EQ(run.outlineWidth, 2.0f);
    EXPECT_EQ(run.shadowOffset, glm::vec2(1, -1));
    EXPECT_FLOAT_EQ(run.color.a, 0.5f);
    EXPECT_EQ(run.alignment, TextAlign::MiddleCenter);

    // The panel's image and its caption both drop out, leaving the floor of the other canvas.
    panel.FindComponent<FadeGroup>()->alpha = 0.0f;
    ui->LayOut();
    EXPECT_EQ(ui->drawList().items.size(), 1u) << "a faded-out group draws nothing";
}

TEST_F(UiDrawListTest, PartialFillsShrinkTheQuadAndItsTexturePart) {
    Image& bar = Element("Bar", canvas->transform(), {0, 0}, {400, 40}).Add<Image>();
    bar.sprite = "bar";
    bar.fillMethod = ImageFill::Horizontal;
    // The full bar is 200 x 20 pixels, so a quarter is 50 wide. Its left edge stays at 170, which
    // moves the centre to 195, and uvMax shrinks equally so that the texture is cropped rather
    // than squeezed.
    bar.fillAmount = 0.25f;
    DrawnFrame();
    const UiQuad& quad = QuadAt(0);
    EXPECT_EQ(quad.texture, "bar");
    EXPECT_EQ(quad.size, glm::vec2(50, 20));
    EXPECT_EQ(quad.center, glm::vec2(270 - 100 + 25, 480)) << "filled from the left edge";
    EXPECT_EQ(quad.uvMax, glm::vec2(0.25f, 1));
}

TEST_F(UiDrawListTest, ButtonsTintTheirGraphicByState) {
    SceneObject& object = Element("Buy", canvas->transform(), {0, 0}, {200, 200});
    object.Add<Image>().color = {1, 1, 1, 1};
    Button& button = object.Add<Button>();
    button.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button.disabledColor = {1, 1, 1, 0.25f};

    // The press must be queued before the frame that is to see it. The button covers 100 x 100
    // pixels around this point.
    Input::state().Push(InputEvent::Down(0, {270, 480}));
    DrawnFrame();
    EXPECT_FLOAT_EQ(QuadAt(0).color.r, 0.5f) << "pressed while held over it";
    // The finger is still down, but (10, 10) lies outside the button, whose left and lower edges
    // are at 220 and 430.
    Input::state().Push(InputEvent::Move({10, 10}));
    DrawnFrame();
    EXPECT_FLOAT_EQ(QuadAt(0).color.r, 1.0f) << "normal once the finger slides off";
    button.interactable = false;
    DrawnFrame();
    EXPECT_FLOAT_EQ(QuadAt(0).color.a, 0.25f);
}

TEST_F(UiDrawListTest, BestFitShrinksTextUntilTheEstimateFits) {
    Text text;
    text.text = "ABCDEFGHIJ";
    text.bestFit = true;
    // Size 36 needs 10 * 0.55 * 36 = 198 units of width, while 37 would need 203.5. In the wide
    // box the estimate would allow far more, and maxSize sets the limit.
    text.maxSize = 40;
    text.minSize = 10;
    // Ten glyphs at 0.55 of the size: 36 is the largest whole size within 200.
    EXPECT_FLOAT_EQ(text.FittedSize({200, 100}), 36.0f);
    EXPECT_FLOAT_EQ(text.FittedSize({20, 100}), 10.0f) << "never below the minimum";
    EXPECT_FLOAT_EQ(text.FittedSize({1000, 1000}), 40.0f);

    struct Wide : TextMeasure {
        // Each character is as wide as the font size, so ten of them fill 200 exactly at size 20,
        // and an exact fit counts as fitting.
        glm::vec2 Measure(std::string_view s, float size) const override { return {s.size() * size, size}; }
    } wide;
    TextMeasure::SetCurrent(&wide);
    EXPECT_FLOAT_EQ(text.FittedSize({200, 100}), 20.0f) << "the installed metrics decide";
    // The installed measure is shared state that points at a local object, so it has to be cleared
    // before wide goes out of scope.
    TextMeasure::SetCurrent(nullptr);
}

TEST_F(UiDrawListTest, ImmediateLabelsUseTopLeftRectanglesAndLastOneFrame) {
    Frames(1);
    // The rectangle is in pixels with y measured down from the top. Its centre is 100 + 270 = 370
    // across and 100 + 19 = 119 down, which is 960 - 119 in the y-up space of the text run; the
    // font size is not scaled.
    ImmediateGui::Label(100, 100, 540, 38, "16.7 ms (60 fps)", {38, {0, 0, 0.5f, 1}, TextAlign::UpperLeft});
    ASSERT_EQ(ImmediateGui::labels().size(), 1u);
    const UiTextRun& run = ImmediateGui::labels()[0];
    EXPECT_EQ(run.center, glm::vec2(370, 960 - 119));
    EXPECT_EQ(run.size, glm::vec2(540, 38));
    EXPECT_FLOAT_EQ(run.fontSize, 38.0f);
    EXPECT_EQ(run.color, (Color{0, 0, 0.5f, 1}));
    // Starting another frame without a new Label call is enough to empty the list, so a lasting
    // label has to be issued every frame.
    Frames(1);
    EXPECT_TRUE(ImmediateGui::labels().empty());
}

}  // namespace
