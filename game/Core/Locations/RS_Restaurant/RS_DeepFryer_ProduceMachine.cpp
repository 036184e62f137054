#include "game/Core/Locations/RS_Restaurant/RS_DeepFryer_ProduceMachine.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Locations::RS_Restaurant {

using namespace Engine::Tweening;

void RS_DeepFryer_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  if (!holder || !item) return;
  holder->RemoveItem(item, true, true, true);
  item->transform()->SetLocalScale(Engine::Vector3(0.0f));
  DespawnItemBehavior(item, false);
}

void RS_DeepFryer_ProduceMachine::PlayProduceAnimation(std::function<void()> done) {
  Engine::Ptr<Engine::Transform> slot;
  if (inputItemHolder) {
    if (auto* first = inputItemHolder->GetFirstAvailableSlot()) slot = first->transform();
  }
  if (slot) slot->SetLocalScale(Engine::Vector3(0.0f));
  if (cheese) cheese->SetLocalScale(Engine::Vector3(1.0f));
  StartLoop(produceSFX.get(), transform());
  if (produceVFX) produceVFX->Play();

  Engine::Ptr<RS_DeepFryer_ProduceMachine> self = this;
  sequence_.Kill(false);
  sequence_ = DOTween::Sequence();
  sequence_.AppendInterval(kDipDelay);
  if (deepFryer) {
    const Engine::Vector3 start = deepFryer->localPosition();
    sequence_.Append(DOLocalMove(*deepFryer, start + moveOffset, moveDuration).SetEase(Ease::Linear));
    sequence_.Append(DOPunchPosition(*deepFryer, positionAnimPreset.strength, positionAnimPreset.duration,
                                     positionAnimPreset.vibrato, positionAnimPreset.elasticity)
                         .SetLoops(loopCount, LoopType::Restart));
    sequence_.Append(DOLocalMove(*deepFryer, start, moveDuration).SetEase(Ease::Linear));
  }
  sequence_.AppendInterval(kFryAfterDip);
  sequence_.AppendCallback([self] {
    if (!self) return;
    self->StopLoop();
    if (self->produceVFX) self->produceVFX->Stop();
  });
  if (cheese) sequence_.Append(DOScale(*cheese, 0.0f, kCheeseShrinkTime));
  sequence_.OnComplete([self, slot, done = std::move(done)] {
    if (!self) return;
    if (slot) slot->SetLocalScale(Engine::Vector3(1.0f));
    done();
  });
  // Dies with the machine: a fryer unloaded mid-batch uses nothing and makes nothing.
  sequence_.SetLink(*gameObject());
  sequence_.Play();
}

}  // namespace Core::Locations::RS_Restaurant
