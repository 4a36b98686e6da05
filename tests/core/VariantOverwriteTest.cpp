/*
 * Checks that VariantOverwrite::Apply copies the fields of a GameConfigVar onto the GameConfig
 * fields of the same name, so that LevelsVarient.LevelPrefabs lands on Levels.LevelPrefabs. Config
 * fields without a counterpart keep their values. A LoadContext collects the problems, and the
 * test expects none.
 */
#include "core/VariantOverwrite.h"

#include "core/GameConfig.h"
#include "core/GameConfigVar.h"
#include "platform/reflect/LoadContext.h"
#include "support/LevelsFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

class VariantOverwriteTest : public LevelsFixture {};

// Joins the collected problems, one to a line, so that a failed check prints which fields found no
// place.
std::string AllProblems(const LoadContext& ctx) {
    std::string all;
    for (const LoadProblem& problem : ctx.problems()) all += problem.ToString() + "\n";
    return all;
}

TEST_F(VariantOverwriteTest, EveryVariantFieldLandsOnTheConfigFieldOfItsName) {
    GameConfigVar variant;
    variant.LevelsVarient.LevelPrefabs = {{"L3"}, {"L1"}};
    variant.LevelsVarient.CurrentLevelPrefabIndex = 1;
    variant.RailsDropSettingsVarient.railsDropObjects = {};
    variant.RailsDropSettingsVarient.railsDropIndex = 4;
    variant.PiggyBankSettingsVarient.piggyBankSize = 222;
    variant.PiggyBankSettingsVarient.coinReward = 9;
    variant.OtherVarient.enableTheCursor = true;
    variant.OtherVarient.cursorAnimCoef = 0.25f;
    // A reference to the fixture's config, so Apply changes it in place and the checks read the
    // same object.
    GameConfig& overwritten = config();
    const std::vector<PrefabRef> replayOrder = {{"L2"}};
    // The variant has no such field, so a value set here must survive Apply.
    overwritten.Levels.NewSortLevelPrefabs = replayOrder;
    // Saved before Apply, so the later check holds for whatever force the config has.
    const float shootingForce = overwritten.GameSettings.shootingForce;

    LoadContext ctx("variant");
    VariantOverwrite::Apply(variant, overwritten, ctx);

    EXPECT_TRUE(ctx.ok()) << "every variant field has a place in GameConfig\n" << AllProblems(ctx);
    EXPECT_EQ(overwritten.Levels.LevelPrefabs, variant.LevelsVarient.LevelPrefabs);
    EXPECT_EQ(overwritten.Levels.CurrentLevelPrefabIndex, 1);
    EXPECT_EQ(overwritten.Levels.NewSortLevelPrefabs, replayOrder) << "a field the variant lacks stays";
    EXPECT_TRUE(overwritten.RailsDropSettings.railsDropObjects.empty()) << "an empty list replaces the list";
    EXPECT_EQ(overwritten.RailsDropSettings.railsDropIndex, 4);
    EXPECT_EQ(overwritten.PiggyBankSettings.piggyBankSize, 222);
    EXPECT_EQ(overwritten.PiggyBankSettings.coinReward, 9);
    EXPECT_TRUE(overwritten.Other.enableTheCursor);
    EXPECT_FLOAT_EQ(overwritten.Other.cursorAnimCoef, 0.25f);
    EXPECT_FLOAT_EQ(overwritten.GameSettings.shootingForce, shootingForce) << "a section no variant has stays";
}

}  // namespace
