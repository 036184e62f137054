#pragma once
// The clothing factory's sewing machine: after its timed process the cut fabric slides under the
// needle while the machine shakes and the decal appears, and only then the garment comes out.
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/Animated_ProduceMachine.h"

namespace Core::Effects {
class LoopShakeEffect;
}

namespace Core::Locations::CF_ClothingFactory {

class CF_Sewing_ProduceMachine : public Core::Interactable::Animated_ProduceMachine {
 public:
  Engine::Ptr<Engine::Transform> cutFabric;
  Engine::Ptr<Engine::Transform> decal;
  Engine::Ptr<Core::Effects::LoopShakeEffect> shakeEffect;
  Engine::Ptr<Core::Effects::LoopShakeEffect> cutFabricShakeEffect;
  float duration = 3.0f;
  float cutFabricStartOffset = 0.2f;
  Engine::Tweening::Ease cutFabricEase = Engine::Tweening::Ease::OutSine;

  bool IsSewing() const { return sequence_.IsActive(); }
  void SpawnOutput() override;

  void Awake() override;

 private:
  void PlaySewing();
  void StopShakes();

  Engine::Tweening::Sequence sequence_;
  Engine::Vector3 decalStartScale_{1.0f};
};

}  // namespace Core::Locations::CF_ClothingFactory
