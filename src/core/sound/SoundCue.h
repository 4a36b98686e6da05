#pragma once
// The moments of the game that have a sound of their own.
namespace splashrun {

enum class SoundCue { Spray, Splash, EnemyDown, Coin, Win, Loss, Button };

inline constexpr SoundCue ALL_SOUND_CUES[] = {SoundCue::Spray, SoundCue::Splash, SoundCue::EnemyDown, SoundCue::Coin,
                                              SoundCue::Win,   SoundCue::Loss,   SoundCue::Button};

}  // namespace splashrun
