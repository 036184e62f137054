/*
 * Builds the group tree and works out levels from exposed parameters. A group stores just the name
 * of its parameter, and EffectiveVolumeDb looks the value up on each call, so a SetFloat shows in
 * the next query without being passed down the tree. The mixer owns its groups, while their links
 * to the mixer and to parents are weak.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->SetName(std::move(name));
  return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, const std::shared_ptr<AudioMixerGroup>& parent) {
  auto g = std::make_shared<AudioMixerGroup>();
  g->mixer_ = weak_from_this();
  // A parent from another mixer is ignored, and the group then starts a tree of its own.
  bool ownParent = parent && parent->audioMixer().get() == this;
  if (ownParent) g->parent_ = parent;
  // The path must be built before name is moved from below; "Sounds" under "Master" becomes
  // "Master/Sounds".
  g->path_ = ownParent ? parent->path_ + "/" + name : name;
  g->SetName(std::move(name));
  groups_.push_back(g);
  return g;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<std::shared_ptr<AudioMixerGroup>> out;
  for (const auto& g : groups_)
    if (g->path().find(subPath) != std::string::npos) out.push_back(g);
  return out;
}

void AudioMixer::ExposeParameter(std::string name, float defaultValue) {
  if (Parameter* p = Find(name)) {
    // Exposing again also discards a value set through SetFloat.
    p->defaultValue = p->value = defaultValue;
    return;
  }
  parameters_.push_back({std::move(name), defaultValue, defaultValue});
}

bool AudioMixer::BindGroupVolume(const std::shared_ptr<AudioMixerGroup>& group, std::string_view parameter) {
  if (!group || group->audioMixer().get() != this || !Find(parameter)) return false;
  group->volumeParameter_ = std::string(parameter);
  return true;
}

// The pointer is good only until parameters_ grows, so don't keep it across ExposeParameter.
AudioMixer::Parameter* AudioMixer::Find(std::string_view name) {
  for (auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}
const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const {
  for (const auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  Parameter* p = Find(name);
  // A NaN or infinity would spread through every sum that includes this parameter.
  if (!p || !std::isfinite(value)) return false;
  p->value = value;
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const Parameter* p = Find(name);
  if (!p) return false;
  value = p->value;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  Parameter* p = Find(name);
  if (!p) return false;
  p->value = p->defaultValue;
  return true;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
  std::vector<std::string> out;
  for (const auto& p : parameters_) out.push_back(p.name);
  return out;
}

// Adding decibels multiplies linear gains: a group at -6 under a parent at -10 plays at -16.
// Groups without a bound parameter add 0.
float AudioMixer::EffectiveVolumeDb(const AudioMixerGroup& group) const {
  float db = 0.0f;
  auto add = [&](const AudioMixerGroup& g) {
    if (g.volumeParameter().empty()) return;
    if (const Parameter* p = Find(g.volumeParameter())) db += p->value;
  };
  add(group);
  for (auto g = group.parent(); g; g = g->parent()) add(*g);
  return db;
}

// The lower clamp keeps zero and negative input away from the logarithm.
float LinearToDecibel(float linear) { return 20.0f * std::log10(Mathf::Clamp(linear, 0.0001f, 1.0f)); }
// Not clamped: -20 gives 0.1, and levels above 0 dB give gains above 1.
float DecibelToLinear(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

}  // namespace Engine
