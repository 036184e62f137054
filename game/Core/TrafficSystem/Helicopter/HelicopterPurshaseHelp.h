#pragma once
// The confetti that celebrates buying the helicopter: the left and right bursts go off one after
// another along a delay curve, the centre ones all together once the longest delay has passed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

namespace Engine {
class ParticleSystem;
}

namespace Core::TrafficSystem {

class HelicopterPurshaseHelp : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<Engine::ParticleSystem>> leftConfettiVfx;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> rightConfettiVfx;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> centerConfettiVfx;
  float vfxMaxDelay = 0.0f;
  Engine::AnimationCurve vfxDelayCurve;

  void PurchaseHelp();
  void PlayVfxSequence();
  void SetupVfxSequence(const std::vector<Engine::Ptr<Engine::ParticleSystem>>& list);
  void PlayAllVfxAtOnce(const std::vector<Engine::Ptr<Engine::ParticleSystem>>& list);
};

}  // namespace Core::TrafficSystem
