#pragma once
// Haptic feedback. Headless, a pulse is recorded (kind, time, frame) instead of felt, so tests and
// the runner can check what the player would have felt.
#include <cstdint>
#include <vector>

#include "engine/core/World.h"

namespace Engine {

enum class HapticType {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
};

const char* HapticTypeName(HapticType type);

struct HapticPulse {
  HapticType type = HapticType::LightImpact;
  double unscaledTime = 0.0;
  int64_t frame = 0;
};

// The per-world record of pulses.
class HapticsService : public WorldSystem {
 public:
  // A device without a vibration motor plays nothing; the simulation can be told so.
  bool supported = true;
  // The player's switch; off records nothing.
  bool enabled = true;

  void Play(HapticType type);
  const std::vector<HapticPulse>& pulses() const { return pulses_; }
  size_t Count(HapticType type) const;
  void Clear() { pulses_.clear(); }

 private:
  std::vector<HapticPulse> pulses_;
};

// Static conveniences acting on the current world.
namespace Haptics {
void Play(HapticType type);
inline void Light() { Play(HapticType::LightImpact); }
inline void Medium() { Play(HapticType::MediumImpact); }
inline void Heavy() { Play(HapticType::HeavyImpact); }
bool IsSupported();
void SetEnabled(bool enabled);
bool IsEnabled();
}  // namespace Haptics

}  // namespace Engine
