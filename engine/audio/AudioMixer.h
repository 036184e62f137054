#pragma once
// A mixer: a tree of groups and parameters exposed by name, read and written in decibels. A group
// may take its volume from an exposed parameter; its effective level adds up the levels of the
// groups above it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup : public Object {
 public:
  // Empty once the mixer is gone.
  std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }
  std::shared_ptr<AudioMixerGroup> parent() const { return parent_.lock(); }
  // "Master/Sounds/Game".
  const std::string& path() const { return path_; }
  // The exposed parameter that sets this group's volume, empty when none.
  const std::string& volumeParameter() const { return volumeParameter_; }

 private:
  friend class AudioMixer;
  std::weak_ptr<AudioMixer> mixer_;
  std::weak_ptr<AudioMixerGroup> parent_;
  std::string path_;
  std::string volumeParameter_;
};

class AudioMixer : public Object, public std::enable_shared_from_this<AudioMixer> {
 public:
  static std::shared_ptr<AudioMixer> Create(std::string name);

  // Groups in authored order; the first one added is the root (usually "Master").
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
  const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }
  // Groups whose path contains `subPath`, in authored order (an empty text matches every group).
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
  // The first of those, or null.
  std::shared_ptr<AudioMixerGroup> FirstMatchingGroup(std::string_view subPath) const {
    auto all = FindMatchingGroups(subPath);
    return all.empty() ? nullptr : all.front();
  }

  // Exposes a parameter with its authored value in decibels; exposing it again changes that value.
  void ExposeParameter(std::string name, float defaultValue);
  // Makes `group`'s volume follow an exposed parameter (false when either is unknown).
  bool BindGroupVolume(const std::shared_ptr<AudioMixerGroup>& group, std::string_view parameter);
  // False, and nothing changes, when the parameter is not exposed.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  // Back to the authored value.
  bool ClearFloat(std::string_view name);
  std::vector<std::string> exposedParameters() const;

  // The group's level in decibels: its own bound parameter plus those of its ancestors.
  float EffectiveVolumeDb(const AudioMixerGroup& group) const;

 private:
  struct Parameter {
    std::string name;
    float defaultValue = 0.0f;
    float value = 0.0f;
  };
  Parameter* Find(std::string_view name);
  const Parameter* Find(std::string_view name) const;

  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::vector<Parameter> parameters_;
};

// 20 · log10(linear) with linear clamped to 0.0001..1, so 1 → 0 dB and 0 → -80 dB.
float LinearToDecibel(float linear);
float DecibelToLinear(float decibels);

}  // namespace Engine
