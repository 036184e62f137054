#include "game/Core/TrafficSystem/Helicopter/HelicopterPurshaseHelp.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOTween.h"

namespace Core::TrafficSystem {

void HelicopterPurshaseHelp::PurchaseHelp() { PlayVfxSequence(); }

void HelicopterPurshaseHelp::PlayVfxSequence() {
  SetupVfxSequence(leftConfettiVfx);
  SetupVfxSequence(rightConfettiVfx);
  Engine::Ptr<HelicopterPurshaseHelp> self(this);
  Engine::Tweening::DOVirtual::DelayedCall(vfxMaxDelay, [self] {
    if (self) self->PlayAllVfxAtOnce(self->centerConfettiVfx);
  }).AddGuard(*this);
}

void HelicopterPurshaseHelp::SetupVfxSequence(const std::vector<Engine::Ptr<Engine::ParticleSystem>>& list) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    const float delay = vfxDelayCurve.Evaluate(static_cast<float>(i) / static_cast<float>(n)) * vfxMaxDelay;
    Engine::Ptr<Engine::ParticleSystem> vfx = list[i];
    if (!vfx) continue;
    // Dropped with the celebration or the effect: the purchase may leave the scene first.
    Engine::Tweening::DOVirtual::DelayedCall(delay, [vfx] {
      if (vfx) vfx->Play();
    })
        .AddGuard(*this)
        .AddGuard(*vfx);
  }
}

void HelicopterPurshaseHelp::PlayAllVfxAtOnce(const std::vector<Engine::Ptr<Engine::ParticleSystem>>& list) {
  for (const auto& vfx : list) {
    if (vfx) vfx->Play();
  }
}

}  // namespace Core::TrafficSystem
