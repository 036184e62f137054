#include "game/Core/Locations/RS_Restaurant/RS_Oven_ProduceMachine.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Audio/AudioService.h"

namespace Core::Locations::RS_Restaurant {

using namespace Engine::Tweening;

void RS_Oven_ProduceMachine::Awake() {
  RS_KitchenProduceMachine::Awake();
  subscribedArea_ = interactableArea;
  if (subscribedArea_) {
    subscribedArea_->OnEnterArea.Add(this, &RS_Oven_ProduceMachine::Area_OnEnter);
    subscribedArea_->OnExitArea.Add(this, &RS_Oven_ProduceMachine::Area_OnExit);
  }
}

void RS_Oven_ProduceMachine::OnDestroy() {
  if (subscribedArea_) {
    subscribedArea_->OnEnterArea.Remove(this, &RS_Oven_ProduceMachine::Area_OnEnter);
    subscribedArea_->OnExitArea.Remove(this, &RS_Oven_ProduceMachine::Area_OnExit);
    subscribedArea_ = nullptr;
  }
  baking_.Kill(false);
  RS_KitchenProduceMachine::OnDestroy();
}

Engine::Transform* RS_Oven_ProduceMachine::DoorPoint() const { return door ? door->transform() : transform(); }

void RS_Oven_ProduceMachine::Area_OnEnter(Character* character) {
  if (door) door->Open(character);
}

void RS_Oven_ProduceMachine::Area_OnExit(Character* /*character*/) {
  if (door) door->Close();
}

void RS_Oven_ProduceMachine::PlayProduceAnimation(std::function<void()> done) {
  StartLoop(processSFX.get(), DoorPoint());
  if (shakeEffect) shakeEffect->Play();
  if (door) door->Close();
  Engine::Ptr<RS_Oven_ProduceMachine> self = this;
  baking_.Kill(false);
  // Dies with the oven: one unloaded mid-batch uses nothing and makes nothing.
  baking_ = DOVirtual::DelayedCall(produceTime, [self, done = std::move(done)] {
              if (!self) return;
              self->baking_ = Tween();
              self->StopLoop();
              if (self->doneSFX) ::Infrastructure::Services::AudioService::PlaySound(self->doneSFX.get(), self->DoorPoint());
              if (self->shakeEffect) self->shakeEffect->Stop();
              done();
            }).SetLink(*gameObject());
}

void RS_Oven_ProduceMachine::OnBatchEnd() {
  if (door) door->Open(nullptr);
}

}  // namespace Core::Locations::RS_Restaurant
