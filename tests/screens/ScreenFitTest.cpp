// Every screen of the shipped game on the four phone shapes it is checked
// on: each drawn element inside the window and each text inside its box.
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/UiLayout.h"
#include "screens/LvlUI.h"
#include "support/GameSceneFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

class ScreenFitTest : public GameSceneFixture {
protected:
    static std::string PathOf(const SceneObject& object) {
        std::string path = object.name;
        for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->sceneObject().name + "/" + path;
        return path;
    }
    static bool Hidden(const Transform& t) {
        for (const Transform* at = &t; at; at = at->parent()) {
            const glm::vec3 s = at->localScale();
            if (s.x == 0.0f || s.y == 0.0f) return true;
        }
        return false;
    }
    // A turned picture (a wheel's wedge) draws inside its circle, not to the corners of its box.
    static bool Turned(const LayoutRect& rect) {
        const auto corners = rect.GetWorldCorners();
        return std::abs(corners[0].x - corners[1].x) > 0.5f && std::abs(corners[0].y - corners[1].y) > 0.5f;
    }
    // The problems of one screen (the objects below `root`), as readable lines.
    std::vector<std::string> Problems(const std::string& root, glm::vec2 screen) {
        UiFrame frame;
        UiLayout::Run(*scene, screen, frame);
        std::vector<std::string> problems;
        for (const UiElement& element : frame.elements) {
            if (!element.rect || element.alpha <= 0.0f || element.graphic->color.a <= 0.0f) continue;
            const SceneObject& object = element.graphic->sceneObject();
            const std::string path = PathOf(object);
            if (path.rfind(root, 0) != 0 || Hidden(object.transform()) || Turned(*element.rect)) continue;
            const auto corners = element.rect->GetWorldCorners();
            for (const glm::vec3& corner : corners) {
                if (corner.x < -1.0f || corner.y < -1.0f || corner.x > screen.x + 1.0f || corner.y > screen.y + 1.0f) {
                    problems.push_back(path + ": off screen at (" + std::to_string(corner.x) + ", " +
                                       std::to_string(corner.y) + ")");
                    break;
                }
            }
            const auto* text = dynamic_cast<const Text*>(element.graphic);
            if (!text || text->text.empty()) continue;
            const glm::vec2 box = element.rect->rect().size;
            const glm::vec2 needed = TextMeasure::Current().Measure(text->text, text->FittedSize(box));
            const glm::vec2 area = text->TextArea(box);
            // Across is where a text clips; a line's spacing may overhang its box a little, its glyphs do not.
            if (needed.x > area.x + 0.5f)
                problems.push_back(path + ": \"" + text->text + "\" needs " + std::to_string(needed.x) + " x " +
                                   std::to_string(needed.y) + " in " + std::to_string(area.x) + " x " +
                                   std::to_string(area.y));
        }
        return problems;
    }
    void ExpectFits(const std::string& root, glm::vec2 screen) {
        for (const std::string& problem : Problems(root, screen)) ADD_FAILURE() << problem;
    }
};

TEST_F(ScreenFitTest, EveryScreenStaysOnScreenWithItsTextsInsideTheirBoxesAtFourSizes) {
    const glm::ivec2 sizes[] = {{540, 960}, {1080, 2400}, {768, 1024}, {960, 540}};
    const char* menuScreens[] = {"Shop", "Fortune Wheel", "Single Chest", "DailyRewards", "ChestRoom", "Settings"};
    for (const glm::ivec2 size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        const glm::vec2 screen(size);
        Launch(size);
        Seconds(1.5);
        ExpectFits("Menu", screen);
        ExpectFits("Tutorial Canvas", screen);

        for (const char* name : menuScreens) {
            SCOPED_TRACE(name);
            Object(name).Activate(true);
            Seconds(1.5);  // past the title's drop-in
            ExpectFits(name, screen);
            Object(name).Activate(false);
            Frames(1);
        }

        // Nothing stops this run: it reaches the finish and the win screen shows.
        for (const char* tag : {"Enemy", "Obstacle"}) {
            for (SceneObject* danger : scene->FindAllWithTag(tag, true)) danger->tag = "Untagged";
        }
        Tap("Tutorial Canvas/Tutorial Overlay");
        Seconds(1.0);
        ExpectFits("Menu/Top Bar", screen);
        LvlUI* results = Object("ResultScreens").FindComponent<LvlUI>();
        for (int i = 0; i < static_cast<int>(60.0 / DT) && !results->isResultShown(); ++i) Frames(1);
        ASSERT_TRUE(results->isResultShown()) << "the run was won";
        // The longest headline the game writes in a long career.
        Object("ResultScreens/LevelComplete/Headline").FindComponent<Text>()->text = "Level 999 Completed!";
        Seconds(3.0);
        ASSERT_FLOAT_EQ(Object("ResultScreens/LevelComplete/Headline").transform().localScale().y, 1.0f)
            << "the headline has dropped in";
        ExpectFits("ResultScreens", screen);
        const float headlineTop = Object("ResultScreens/LevelComplete/Headline").FindComponent<LayoutRect>()
                                      ->GetWorldCorners()[1].y;
        const float topBarBottom = Object("Menu/Top Bar/Level").FindComponent<LayoutRect>()->GetWorldCorners()[0].y;
        EXPECT_LT(headlineTop, topBarBottom) << "the headline clears the top bar";
        results->ShowLevelFailed();
        Seconds(2.0);
        ExpectFits("ResultScreens", screen);
    }
}

// The rule behind the pills: a best-fit label with padding shrinks until it
// clears the padding on every side, so a longer text never reaches the rim.
TEST_F(ScreenFitTest, APaddedBestFitLabelKeepsItsMarginAsTheTextGrows) {
    Text label;
    label.bestFit = true;
    label.maxSize = 92;
    label.minSize = 50;
    label.padding = {70, 30};
    const glm::vec2 pill(920, 220);
    float previous = label.maxSize;
    for (const char* headline : {"Level 1 Completed!", "Level 12 Completed!", "Level 120 Completed!",
                                 "Level 1200 Completed!"}) {
        SCOPED_TRACE(headline);
        label.text = headline;
        const float size = label.FittedSize(pill);
        const glm::vec2 needed = TextMeasure::Current().Measure(label.text, size);
        EXPECT_LE(needed.x, pill.x - 2 * label.padding.x);
        EXPECT_LE(needed.y, pill.y - 2 * label.padding.y);
        EXPECT_LE(size, previous) << "a longer text is never drawn larger";
        previous = size;
    }
    label.padding = {0, 0};
    label.text = "Level 12 Completed!";
    EXPECT_GT(label.FittedSize(pill), 0.0f);
    EXPECT_GT(TextMeasure::Current().Measure(label.text, label.FittedSize(pill)).x, pill.x - 140)
        << "without padding the same text runs into the rim, the fault this rule fixes";
}

}  // namespace
