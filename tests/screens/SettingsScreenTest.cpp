// The settings screen in the shipped Game scene: opened from the menu's gear,
// its switches flip the stored choices, show them again after a relaunch,
// and the screen closes back to the menu.
#include "screens/SettingsScreen.h"

#include "core/CanvasEffectManager.h"
#include "core/sound/SoundSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameSceneFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

// The tests name objects by their path in the scene and read what a player would see: shown state,
// label text and knob position.
class SettingsScreenTest : public GameSceneFixture {
protected:
    bool Shown(const std::string& path) { return Object(path).IsActiveInTree(); }
    std::string TextOf(const std::string& path) { return Object(path).FindComponent<Text>()->text; }
    // The knob's sideways offset from its anchor. The test reads a positive offset as on and a
    // negative one as off.
    float KnobX(const std::string& row) {
        return Object("Settings/Panel/" + row + "/Switch/Track/Knob").FindComponent<LayoutRect>()->anchoredPosition().x;
    }
    // Steps two frames whatever the state, then one at a time while the effect manager reports a
    // fade running. The loop has no frame limit, so it relies on the fade coming to an end.
    void WaitForTheFade() {
        Frames(2);
        while (Singleton<CanvasEffectManager>::Find()->running()) Frames(1);
    }
    void OpenSettings() {
        Tap("Menu/Menu Canvas/Settings Button");
        WaitForTheFade();
        ASSERT_TRUE(Shown("Settings"));
        EXPECT_FALSE(Shown("Menu/Menu Canvas"));
    }
};

TEST_F(SettingsScreenTest, TheSwitchesFlipTheStoredChoicesAndShowThemAfterARelaunch) {
    Launch();
    EXPECT_FALSE(Shown("Settings"));
    OpenSettings();
    EXPECT_EQ(TextOf("Settings/Panel/Sound/Switch/State"), "ON");
    EXPECT_EQ(TextOf("Settings/Panel/Music/Switch/State"), "ON");
    EXPECT_GT(KnobX("Sound"), 0.0f);
    // With no key stored yet, the ON read above is the default and not a saved choice.
    EXPECT_FALSE(store->HasKey(SoundSettings::SOUND_ON_KEY)) << "opening the screen chose nothing";

    Tap("Settings/Panel/Sound");
    EXPECT_EQ(store->GetInt(SoundSettings::SOUND_ON_KEY), 0);
    EXPECT_EQ(TextOf("Settings/Panel/Sound/Switch/State"), "OFF");
    EXPECT_LT(KnobX("Sound"), 0.0f);
    EXPECT_EQ(TextOf("Settings/Panel/Music/Switch/State"), "ON") << "one row flipped the other";
    // Three taps starting from ON give off, on, off, so the 0 stored at the end also shows that a
    // switch can be turned back.
    Tap("Settings/Panel/Music");
    Tap("Settings/Panel/Music");
    Tap("Settings/Panel/Music");
    EXPECT_EQ(store->GetInt(SoundSettings::MUSIC_ON_KEY), 0);
    const Color offTrack = Object("Settings/Panel/Music/Switch/Track").FindComponent<Image>()->color;
    const Color onTrack = Object("Settings/Panel/Music/Switch").FindComponent<ToggleSwitch>()->onColor;
    EXPECT_NE(offTrack.ToVec4(), onTrack.ToVec4());

    Tap("Settings/Close");
    WaitForTheFade();
    EXPECT_FALSE(Shown("Settings"));
    EXPECT_TRUE(Shown("Menu/Menu Canvas"));

    // Nothing is written to the store between the launches, so both OFF labels have to come from
    // the zeros saved by the taps above.
    Launch();
    EXPECT_FALSE(Shown("Settings")) << "the settings opened by themselves at launch";
    OpenSettings();
    EXPECT_EQ(TextOf("Settings/Panel/Sound/Switch/State"), "OFF");
    EXPECT_EQ(TextOf("Settings/Panel/Music/Switch/State"), "OFF");
    Tap("Settings/Panel/Sound");
    EXPECT_TRUE(SoundSettings::SoundOn());
    EXPECT_EQ(store->GetInt(SoundSettings::SOUND_ON_KEY), 1);
}

}  // namespace
