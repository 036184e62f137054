#include "game/Core/TrafficSystem/Cars/CarAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Core::TrafficSystem {

void CarAnimator::OpenHood(std::function<void()> callback) { MoveHood(hoodOpenAnimPreset, std::move(callback)); }

void CarAnimator::CloseHood(std::function<void()> callback) { MoveHood(hoodCloseAnimPreset, std::move(callback)); }

void CarAnimator::MoveHood(const ::Core::Interactions::DoRotatePreset& preset, std::function<void()> callback) {
  hoodTween.Kill();
  if (!hood) {
    // Nothing to swing; the service chain must still move on.
    if (callback) callback();
    return;
  }
  hoodTween = Engine::Tweening::DOLocalRotate(*hood, preset.rotation, preset.duration)
                  .SetEase(preset.easing)
                  .AddGuard(*this)
                  .OnComplete([callback = std::move(callback)] {
                    if (callback) callback();
                  });
}

void CarAnimator::PlayEnterToCarAnimation() {
  if (doorAnimator) doorAnimator->SetTrigger(kEnterToCarTrigger);
}

void CarAnimator::PlayExitFromCarAnimation() {
  if (doorAnimator) doorAnimator->SetTrigger(kExitFromCarTrigger);
}

void CarAnimator::OnDestroy() { hoodTween.Kill(); }

}  // namespace Core::TrafficSystem
