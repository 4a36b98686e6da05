/*
 * Checks earned wheel spins from the press to the item on screen. A press spends one spin and
 * settles the item at once: the first three come from the fixed welcome order, later ones from the
 * random pool. The wheel then turns to that item, and its name is shown only at rest. Earned spins
 * are preferences, so the tests call Earn() before Launch(), then wait for the wheel to finish
 * growing in.
 */
#include "economy/WheelSpinDrop.h"

#include "core/EarnedDrops.h"
#include "core/ItemLibrary.h"
#include "platform/random/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"
#include "support/DropScreensFixture.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace splashrun;

namespace {

class WheelSpinDropTest : public DropScreensFixture {
protected:
    void Earn(int spins) { Preferences::SetInt(EarnedDrops::WHEEL_SPINS_KEY, spins); }
    // Presses SPIN as its binding does and lets the wheel come to rest.
    std::string SpinToRest() {
        wheel->spinButton->Click();
        // Read before the wheel runs: the item is already settled by the press.
        const ItemRef* won = spinDrop->lastWon();
        RunFor(wheel->SpinSeconds() + DT);
        return won ? won->name : "";
    }
    Text& Label(const char* path) { return *scene->Find(path)->FindComponent<Text>(); }
    // Degrees between straight up on screen and the middle of the drawn slice of `item`.
    float SliceOffPointer(const std::string& item) {
        for (Transform* slice : wheel->rbWheel->transform().children()) {
            // The leading space keeps a name from matching the tail of a longer one, as Cap would
            // in RedCap.
            if (!slice->sceneObject().name.ends_with(" " + item)) continue;
            const glm::vec3 middle = slice->rotation() * glm::vec3(0, 1, 0);
            // The rotated up vector has length 1, so its y is the cosine of the angle from
            // upright. Rounding can push it just past 1, where acos gives NaN, hence the clamp.
            return glm::degrees(std::acos(std::clamp(middle.y, -1.0f, 1.0f)));
        }
        // No slice was found: 360 is beyond what acos can give, so the caller's limit fails.
        return 360.0f;
    }
};

}  // namespace

TEST_F(WheelSpinDropTest, TheFirstThreeSpinsFollowTheWelcomeOrderThenThePoolEachStoppingOnItsItem) {
    Random::InitState(4);
    Earn(5);
    Launch();
    RunFor(1.5f);
    const std::vector<std::string> welcome{"RedCap", "StarShades", "SharkFin"};
    for (int spin = 0; spin < 5; ++spin) {
        const std::string won = SpinToRest();
        ASSERT_FALSE(won.empty()) << "spin " << spin;
        if (spin < 3) { EXPECT_EQ(won, welcome[static_cast<size_t>(spin)]); }
        EXPECT_EQ(SegmentUnderPointer(), SegmentOf(won)) << won;
        EXPECT_LT(SliceOffPointer(won), 22.5f) << "the picture under the pointer is the item's";
        EXPECT_TRUE(inventory().CheckAccessItemInf(ItemLibrary::IdOf(won)));
        // Five were earned, so 4 are left after spin 0 and none after spin 4.
        EXPECT_EQ(EarnedDrops::WheelSpins(), 4 - spin);
        EXPECT_EQ(spinDrop->spinsAtRest(), spin + 1);
        EXPECT_EQ(Label("Fortune Wheel/Won").text, "You won: " + ItemLibrary::Find(won)->name);
    }
    std::vector<std::string> getTypes;
    for (const auto& [getType, id] : ItemEvents()) getTypes.push_back(getType);
    EXPECT_EQ(getTypes, (std::vector<std::string>{"RailsDrop", "RailsDrop", "RailsDrop", "FortuneWheel", "FortuneWheel"}));
    EXPECT_EQ(EarnedDrops::WheelSpinsTaken(), 5);
    EXPECT_FALSE(spinDrop->SpinForItem()) << "no spin left";
    EXPECT_FALSE(wheel->spinButton->IsInteractable()) << "the control is off without a spin";
    EXPECT_EQ(Label("Fortune Wheel/Spins Left").text, "Spins left: 0");
    EXPECT_EQ(ItemEvents().size(), 5u);
}

TEST_F(WheelSpinDropTest, APressMidSpinSpendsNothingAndGrantsNothing) {
    Earn(2);
    Launch();
    RunFor(1.5f);
    ASSERT_TRUE(spinDrop->SpinForItem());
    RunFor(1.0f);
    EXPECT_FALSE(spinDrop->SpinForItem());
    wheel->spinButton->Click();
    EXPECT_EQ(EarnedDrops::WheelSpins(), 1);
    EXPECT_EQ(ItemEvents().size(), 1u);
    EXPECT_FALSE(scene->Find("Fortune Wheel/Won")->IsActiveSelf()) << "nothing named before the rest";
}

TEST_F(WheelSpinDropTest, TheWelcomeOrderGoesOnAfterARelaunch) {
    Earn(3);
    Launch();
    RunFor(1.5f);
    EXPECT_EQ(SpinToRest(), "RedCap");
    Launch();
    RunFor(1.5f);
    EXPECT_EQ(SpinToRest(), "StarShades") << "not the first item again";
    EXPECT_EQ(SpinToRest(), "SharkFin");
}
