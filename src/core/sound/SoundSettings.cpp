#include "core/sound/SoundSettings.h"

#include "platform/prefs/Preferences.h"

namespace splashrun {
using namespace engine;

namespace {
// A missing key reads as 0, but a player who never chose has sound.
bool OnUnlessTurnedOff(const char* key) { return !Preferences::HasKey(key) || Preferences::GetInt(key) != 0; }
}  // namespace

bool SoundSettings::SoundOn() { return OnUnlessTurnedOff(SOUND_ON_KEY); }

bool SoundSettings::MusicOn() { return OnUnlessTurnedOff(MUSIC_ON_KEY); }

void SoundSettings::SetSoundOn(bool on) { Preferences::SetInt(SOUND_ON_KEY, on ? 1 : 0); }

void SoundSettings::SetMusicOn(bool on) { Preferences::SetInt(MUSIC_ON_KEY, on ? 1 : 0); }

}  // namespace splashrun
