#include "engine/devices/Haptics.h"

#include <algorithm>

namespace Engine {

const char* HapticTypeName(HapticType type) {
  switch (type) {
    case HapticType::Selection: return "Selection";
    case HapticType::Success: return "Success";
    case HapticType::Warning: return "Warning";
    case HapticType::Failure: return "Failure";
    case HapticType::LightImpact: return "LightImpact";
    case HapticType::MediumImpact: return "MediumImpact";
    case HapticType::HeavyImpact: return "HeavyImpact";
    case HapticType::RigidImpact: return "RigidImpact";
    case HapticType::SoftImpact: return "SoftImpact";
  }
  return "Unknown";
}

void HapticsService::Play(HapticType type) {
  if (!supported || !enabled) return;
  const TimeState& t = world().time();
  pulses_.push_back({type, t.unscaledTime, t.frameCount});
}

size_t HapticsService::Count(HapticType type) const {
  return static_cast<size_t>(std::count_if(pulses_.begin(), pulses_.end(), [type](const HapticPulse& p) { return p.type == type; }));
}

namespace Haptics {
void Play(HapticType type) { World::Current().System<HapticsService>().Play(type); }
bool IsSupported() { return World::Current().System<HapticsService>().supported; }
void SetEnabled(bool enabled) { World::Current().System<HapticsService>().enabled = enabled; }
bool IsEnabled() { return World::Current().System<HapticsService>().enabled; }
}  // namespace Haptics

}  // namespace Engine
