/*
 * Builds clips whose length, channels and frequency are set once in Create, and derives the sample
 * count from them.
 */
#pragma once
// A sound asset. Headless it holds no samples, only what playback timing needs.
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class AudioClip : public Object {
 public:
  static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int channels = 2, int frequency = 44100) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::move(name));
    // Negative and NaN lengths both fail this comparison and become 0.
    clip->length_ = lengthSeconds > 0.0f ? lengthSeconds : 0.0f;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    return clip;
  }

  float length() const { return length_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Counts samples per channel, truncated: 1.5 seconds at 44100 Hz give 66150.
  int samples() const { return static_cast<int>(static_cast<double>(length_) * frequency_); }

 private:
  float length_ = 0.0f;
  int channels_ = 2;
  int frequency_ = 44100;
};

}  // namespace Engine
