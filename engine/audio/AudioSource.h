#pragma once
// A sound player on a game object. Headless, playback is a clock: `time` runs with the frame's
// unscaled time multiplied by the pitch (audio ignores the game's time scale), a clip that is not
// looping stops at its end, and a looping one wraps. One-shots are separate voices that count as
// playing until their clip ends.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Behaviour {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops what is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  float volume() const { return volume_; }
  void SetVolume(float v) { volume_ = Mathf::Clamp01(v); }
  float pitch() const { return pitch_; }
  void SetPitch(float p) { pitch_ = Mathf::Clamp(p, -3.0f, 3.0f); }
  int priority() const { return priority_; }
  void SetPriority(int p) { priority_ = Mathf::Clamp(p, 0, 256); }
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float b) { spatialBlend_ = Mathf::Clamp01(b); }
  float spread() const { return spread_; }
  void SetSpread(float degrees) { spread_ = Mathf::Clamp(degrees, 0.0f, 360.0f); }
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float d) { minDistance_ = Mathf::Max(d, 0.0f); }
  float maxDistance() const { return maxDistance_; }
  void SetMaxDistance(float d) { maxDistance_ = Mathf::Max(d, minDistance_); }
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  bool ignoreListenerPause = false;

  // Starts the clip from the beginning (from `time` when it was set while stopped). A disabled
  // source, or one on an inactive object, plays nothing and logs a warning.
  void Play();
  // Plays after `delay` seconds; counts as playing meanwhile.
  void PlayDelayed(float delay);
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot; time goes back to 0.
  void Stop();
  void Pause();
  void UnPause();

  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  float time() const { return static_cast<float>(time_); }
  // Clamped to the clip's length; ignored without a clip.
  void SetTime(float seconds);
  int timeSamples() const;
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
  const std::vector<std::shared_ptr<AudioClip>>& oneShotClips() const { return oneShotClipsPlayed_; }

  // Volume after mute, the listener's volume and pause, and the output group's level (0..1).
  float audibleVolume() const;

  // The audio clock (called by the audio system once a frame).
  void Advance(double seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay() const;
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double remaining = 0.0;
  };

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  int priority_ = 128;
  float spatialBlend_ = 0.0f;
  float spread_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  bool playing_ = false;
  bool paused_ = false;
  double delay_ = 0.0;
  double time_ = 0.0;
  std::vector<Voice> oneShots_;
  std::vector<std::shared_ptr<AudioClip>> oneShotClipsPlayed_;
};

// The ears of the scene (on the main camera or the hero); its transform's rotation is the listening
// direction. Pause and volume are global, as on the platform.
class AudioListener : public Behaviour {
 public:
  static bool pause();
  static void SetPause(bool paused);
  static float volume();
  static void SetVolume(float volume);
};

// Advances every enabled source once a frame on unscaled time.
class AudioSystem : public WorldSystem {
 public:
  void OnUpdate() override;
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  bool listenerPaused = false;
  float listenerVolume = 1.0f;

 private:
  std::vector<Ptr<AudioSource>> sources_;
};

}  // namespace Engine
