/*
 * Checks that the level label counts from one while the stored index counts from zero, so index 4
 * reads as "Level 5". The text is renewed by a direct call, with no frames run.
 */
#include "screens/UILevelCounter.h"

#include "core/StorageManager.h"
#include "support/GameFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

using UILevelCounterTest = GameFixture;

TEST_F(UILevelCounterTest, ShowsTheLevelNumberOfTheCurrentIndex) {
    SceneObject& label = scene.CreateObject("Label");
    auto& counter = label.Add<UILevelCounter>();
    counter.lvlText = &label.Add<Text>();
    StorageManager::Instance()->SetCurrentLevelIndex(4);
    counter.RenewLvlTextInf();
    EXPECT_EQ(counter.lvlText->text, "Level 5");
}

}  // namespace
