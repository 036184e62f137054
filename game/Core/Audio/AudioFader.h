#pragma once
// Volume fades in 0.02 s steps of real time, so they also run while the game is paused.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routines/Routine.h"

namespace Audio {
class AudioPlayer;
}

namespace Core::Audio {

class AudioFader {
 public:
  static constexpr float kStep = 0.02f;

  AudioFader() = default;
  explicit AudioFader(Engine::AnimationCurve curve) : fadeCurve(std::move(curve)) {}

  // Shapes player fades; mixer fades are linear in amplitude.
  Engine::AnimationCurve fadeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  Engine::RoutineHandle FadeAudio(std::shared_ptr<Engine::AudioMixer> audioMixer, std::string volumeParameter,
                                  float duration, float targetVolume, std::function<void()> callback = {});
  Engine::RoutineHandle FadeAudio(::Audio::AudioPlayer* audioPlayer, float duration, float targetVolume,
                                  std::function<void()> callback = {});

 private:
  static Engine::Routine FadeMixer(std::shared_ptr<Engine::AudioMixer> mixer, std::string parameter, float duration,
                                   float targetVolume, std::function<void()> callback);
  static Engine::Routine FadePlayer(Engine::Ptr<::Audio::AudioPlayer> player, Engine::AnimationCurve curve,
                                    float duration, float targetVolume, std::function<void()> callback);
};

}  // namespace Core::Audio
