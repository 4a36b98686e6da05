#pragma once
// The player's sound choices, kept in the preference store: effects on or
// off ("SoundOn") and music on or off ("MusicOn"). Both are on until the
// player turns them off.
namespace splashrun {

class SoundSettings {
public:
    static constexpr const char* SOUND_ON_KEY = "SoundOn";
    static constexpr const char* MUSIC_ON_KEY = "MusicOn";

    static bool SoundOn();
    static bool MusicOn();
    static void SetSoundOn(bool on);
    static void SetMusicOn(bool on);
};

}  // namespace splashrun
