#include "game/Core/Audio/AudioFader.h"

#include <cmath>

#include "game/Core/Audio/AudioPlayer.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Audio {

namespace {
// A zero duration jumps straight to the end instead of dividing by zero.
float Progress(float t, float duration) { return duration > 0.0f ? Engine::Mathf::Clamp01(t / duration) : 1.0f; }
}  // namespace

Engine::RoutineHandle AudioFader::FadeAudio(std::shared_ptr<Engine::AudioMixer> audioMixer, std::string volumeParameter,
                                            float duration, float targetVolume, std::function<void()> callback) {
  return Core::Infrastructure::CoroutineRunner::StartRoutine(
      FadeMixer(std::move(audioMixer), std::move(volumeParameter), duration, targetVolume, std::move(callback)));
}

Engine::RoutineHandle AudioFader::FadeAudio(::Audio::AudioPlayer* audioPlayer, float duration, float targetVolume,
                                            std::function<void()> callback) {
  return Core::Infrastructure::CoroutineRunner::StartRoutine(FadePlayer(
      Engine::Ptr<::Audio::AudioPlayer>(audioPlayer), fadeCurve, duration, targetVolume, std::move(callback)));
}

Engine::Routine AudioFader::FadeMixer(std::shared_ptr<Engine::AudioMixer> mixer, std::string parameter,
                                      float duration, float targetVolume, std::function<void()> callback) {
  if (!mixer) co_return;
  const float target = Engine::Mathf::Clamp(targetVolume, 0.0001f, 1.0f);
  float currentDb = 0.0f;
  mixer->GetFloat(parameter, currentDb);
  const float start = std::pow(10.0f, currentDb / 20.0f);
  float t = 0.0f;
  while (t <= duration) {
    mixer->SetFloat(parameter, Engine::LinearToDecibel(start + Progress(t, duration) * (target - start)));
    co_await Engine::WaitForSecondsRealtime{kStep};
    t += kStep;
  }
  mixer->SetFloat(parameter, Engine::LinearToDecibel(target));
  if (callback) callback();
}

Engine::Routine AudioFader::FadePlayer(Engine::Ptr<::Audio::AudioPlayer> player, Engine::AnimationCurve curve,
                                       float duration, float targetVolume, std::function<void()> callback) {
  if (!player) co_return;
  const float start = player->Volume();
  float t = 0.0f;
  while (t <= duration) {
    const float k = Engine::Mathf::Clamp01(curve.Evaluate(Progress(t, duration)));
    player->SetVolume(start + k * (targetVolume - start));
    co_await Engine::WaitForSecondsRealtime{kStep};
    // Destroyed with its owner while fading.
    if (!player) co_return;
    t += kStep;
  }
  player->SetVolume(targetVolume);
  if (callback) callback();
}

}  // namespace Core::Audio
