/*
 * Flips the stored sound and music choices, has GameSounds apply them, and redraws both switches
 * from the stored values after each change and whenever the screen is enabled.
 */
#include "screens/SettingsScreen.h"

#include "core/sound/GameSounds.h"
#include "core/sound/SoundSettings.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(SettingsScreen);

void SettingsScreen::Reflect(Reflector<SettingsScreen>& r) {
    r.Field("soundSwitch", &SettingsScreen::soundSwitch, {.required = true});
    r.Field("musicSwitch", &SettingsScreen::musicSwitch, {.required = true});
    r.Handler("ToggleSound", &SettingsScreen::ToggleSound);
    r.Handler("ToggleMusic", &SettingsScreen::ToggleMusic);
}

void SettingsScreen::OnEnabled() { ShowSettings(); }

void SettingsScreen::ToggleSound() {
    SoundSettings::SetSoundOn(!SoundSettings::SoundOn());
    // ApplySettings is given no value, so the new choice is stored before this call.
    GameSounds::ApplySettings();
    ShowSettings();
}

void SettingsScreen::ToggleMusic() {
    SoundSettings::SetMusicOn(!SoundSettings::MusicOn());
    GameSounds::ApplySettings();
    ShowSettings();
}

// Reads the choices back from SoundSettings, so the switches show what is stored rather than what
// was tapped.
void SettingsScreen::ShowSettings() {
    if (ToggleSwitch* sound = soundSwitch.Get()) sound->Show(SoundSettings::SoundOn());
    if (ToggleSwitch* music = musicSwitch.Get()) music->Show(SoundSettings::MusicOn());
}

}  // namespace splashrun
