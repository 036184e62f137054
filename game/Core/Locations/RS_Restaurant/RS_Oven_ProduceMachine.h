#pragma once
// The restaurant's oven: its door opens for whoever walks up and closes as they leave; a batch
// shuts the door, hums and shakes for produceTime, and opens the door again when the batch is out,
// whether or not anybody stands there.
#include "engine/tween/Tween.h"
#include "game/Core/DoorsSystem/OneSideRotateDoor.h"
#include "game/Core/Effects/LoopShakeEffect.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/RS_Restaurant/RS_KitchenProduceMachine.h"

namespace Core::Locations::RS_Restaurant {

class RS_Oven_ProduceMachine : public RS_KitchenProduceMachine {
 public:
  using Character = Core::Characters::IInteractableObject;

  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;
  Engine::Ptr<Core::DoorsSystem::OneSideRotateDoor> door;
  Engine::Ptr<Core::Effects::LoopShakeEffect> shakeEffect;
  Engine::Ptr<::Audio::AudioData> processSFX;
  Engine::Ptr<::Audio::AudioData> doneSFX;

  void Awake() override;
  void OnDestroy() override;

  bool IsBaking() const { return baking_.IsActive(); }

 protected:
  void PlayProduceAnimation(std::function<void()> done) override;
  void OnBatchEnd() override;

 private:
  void Area_OnEnter(Character* character);
  void Area_OnExit(Character* character);
  Engine::Transform* DoorPoint() const;

  Engine::Ptr<Core::Interactions::InteractableArea> subscribedArea_;
  Engine::Tweening::Tween baking_;
};

}  // namespace Core::Locations::RS_Restaurant
