/*
 * Models playback as a clock without producing sound. Sources join the AudioSystem when enabled,
 * and its update calls Advance, which moves the clip position, the start delay and the one-shot
 * voices. Play, Pause and Stop merely change the state that Advance and isPlaying read. Audible
 * volume is computed on request from the source, the listener and the mixer group.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves its playback running.
  if (clip == clip_) return;
  playing_ = false;
  paused_ = false;
  delay_ = 0.0;
  time_ = 0.0;
  clip_ = std::move(clip);
}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Log::Warning("Can not play a disabled audio source", this);
  return false;
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay()) return;
  // A time set while stopped is where playback starts; playing again restarts.
  if (playing_ || time_ >= clip_->length()) time_ = 0.0;
  playing_ = true;
  paused_ = false;
  delay_ = 0.0;
}

void AudioSource::PlayDelayed(float delay) {
  if (!clip_ || !CanPlay()) return;
  Play();
  // Play may keep a position set while stopped and clears the delay, so both are set after it.
  time_ = 0.0;
  delay_ = delay > 0.0f ? delay : 0.0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float /*volumeScale*/) {
  if (!clip || !CanPlay()) return;
  oneShotClipsPlayed_.push_back(clip);
  // Read before clip is moved into the voice.
  double length = clip->length();
  oneShots_.push_back({std::move(clip), length});
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  delay_ = 0.0;
  time_ = 0.0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
  if (!clip_) return;
  time_ = Mathf::Clamp(seconds, 0.0f, clip_->length());
}

int AudioSource::timeSamples() const {
  return clip_ ? static_cast<int>(time_ * clip_->frequency()) : 0;
}

float AudioSource::audibleVolume() const {
  if (mute || !isPlaying()) return 0.0f;
  // Without an audio system the listener counts as unpaused at full volume. With volume 0.5,
  // listener 0.5 and a group at -20 dB the result is 0.025.
  auto* sys = gameObject()->world().FindSystem<AudioSystem>();
  float v = volume_;
  if (sys) {
    if (sys->listenerPaused && !ignoreListenerPause) return 0.0f;
    v *= sys->listenerVolume;
  }
  if (outputAudioMixerGroup) {
    if (auto mixer = outputAudioMixerGroup->audioMixer()) v *= DecibelToLinear(mixer->EffectiveVolumeDb(*outputAudioMixerGroup));
  }
  return Mathf::Clamp01(v);
}

void AudioSource::Advance(double seconds) {
  if (paused_ || seconds <= 0.0) return;
  double rate = pitch_;
  if (!oneShots_.empty()) {
    // One-shots only count down, so a negative pitch uses them up as fast as a positive one.
    double step = seconds * std::fabs(rate);
    for (auto& v : oneShots_) v.remaining -= step;
    std::erase_if(oneShots_, [](const Voice& v) { return v.remaining <= 0.0; });
  }
  if (!playing_) return;
  if (!clip_) {
    Stop();
    return;
  }
  // The delay runs in unpitched seconds, and the rest of the frame goes to the clip: delay 0.25,
  // frame 0.5 and pitch 2 move time by 0.5.
  if (delay_ > 0.0) {
    double used = std::min(delay_, seconds);
    delay_ -= used;
    seconds -= used;
    if (seconds <= 0.0) return;
  }
  double length = clip_->length();
  // Returning here also keeps a zero length out of fmod.
  if (length <= 0.0) {
    playing_ = false;
    time_ = 0.0;
    return;
  }
  time_ += seconds * rate;
  if (time_ >= length || time_ < 0.0) {
    if (loop) {
      // fmod keeps the sign, so reverse playback needs the extra step: with length 3, 3.5 wraps to
      // 0.5 and -0.5 to 2.5.
      time_ = std::fmod(time_, length);
      if (time_ < 0.0) time_ += length;
    } else {
      playing_ = false;
      time_ = 0.0;
    }
  }
}

void AudioSource::OnEnable() {
  gameObject()->world().System<AudioSystem>().Register(this);
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
  // Drops position and one-shots, so enabling again with playOnAwake starts the clip from 0.
  Stop();
  gameObject()->world().System<AudioSystem>().Unregister(this);
}

bool AudioListener::pause() { return World::Current().System<AudioSystem>().listenerPaused; }
void AudioListener::SetPause(bool paused) { World::Current().System<AudioSystem>().listenerPaused = paused; }
float AudioListener::volume() { return World::Current().System<AudioSystem>().listenerVolume; }
void AudioListener::SetVolume(float volume) { World::Current().System<AudioSystem>().listenerVolume = Mathf::Clamp01(volume); }

void AudioSystem::Register(AudioSource* source) {
  // Removing first keeps a source from being listed, and so advanced, twice per frame.
  Unregister(source);
  sources_.emplace_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  std::erase_if(sources_, [source](const Ptr<AudioSource>& p) { return !p || p.get() == source; });
}

void AudioSystem::OnUpdate() {
  double dt = world().time().unscaledDeltaTime;
  // Iterating a copy keeps the loop valid if sources_ changes meanwhile.
  auto snapshot = sources_;
  for (auto& s : snapshot) {
    AudioSource* src = s.get();
    if (!src || !src->enabledInWorld()) continue;
    // Skipped sources keep their position and continue from it once the pause ends.
    if (listenerPaused && !src->ignoreListenerPause) continue;
    src->Advance(dt);
  }
}

}  // namespace Engine
