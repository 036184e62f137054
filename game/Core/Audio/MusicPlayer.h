#pragma once
// One cross-fading channel (music or ambience): at most one current track.
#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioFader.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioPlayer.h"

namespace Audio {

class MusicPlayer {
 public:
  MusicPlayer() = default;
  MusicPlayer(Core::Audio::AudioFader* fader, float fadeIn, float fadeOut)
      : fadeInDuration(fadeIn), fadeOutDuration(fadeOut), audioFader(fader) {}

  float fadeInDuration = 1.0f;
  float fadeOutDuration = 0.7f;
  Engine::Ptr<AudioPlayer> currentMusicPlayer;
  Core::Audio::AudioFader* audioFader = nullptr;

  // None fades the current track out; the current key keeps playing; another key cross-fades.
  void PlayMusic(AudioKey audioKey);

 private:
  void SetMusic(AudioKey audioKey);
  void FadeOutCurrent();
  // The running fade-in of the current track, stopped when that track fades out so that the two
  // fades never write one player's volume at once.
  Engine::RoutineHandle fadeInRoutine_;
};

}  // namespace Audio
