#include "screens/UILevelCounter.h"

#include "core/StorageManager.h"
#include "support/GameFixture.h"

namespace {

using UILevelCounterTest = GameFixture;

TEST_F(UILevelCounterTest, ShowsTheLevelNumberOfTheCurrentIndex) {
    GameObject& label = scene.CreateGameObject("Label");
    auto& counter = label.AddComponent<UILevelCounter>();
    counter.lvlText = &label.AddComponent<Text>();
    StorageManager::Instance()->SetCurrentLevelIndex(4);
    counter.RenewLvlTextInf();
    EXPECT_EQ(counter.lvlText->text, "Level 5");
}

}  // namespace
