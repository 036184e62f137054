#include "game/Core/Locations/RS_Restaurant/RS_GrillProduceMachine.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Locations::RS_Restaurant {

using namespace Engine::Tweening;

void RS_GrillProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  ShrinkAndDespawn(holder, item, kRemoveItemDuration, true, 0.0f);
}

int RS_GrillProduceMachine::PulseCount() const {
  if (fryDuration <= 0.0f) return 0;
  return static_cast<int>(std::floor(produceTime / 2.0f / fryDuration));
}

// Each repeat runs the other way, so an odd count ends at the changed scale.
void RS_GrillProduceMachine::AppendPulses(Engine::Transform& item) {
  const int pulses = PulseCount();
  if (pulses <= 0) return;
  sequence_.Append(DOScale(item, fryStrength, fryDuration).SetRelative().SetEase(fryEase).SetLoops(pulses, LoopType::Yoyo));
}

void RS_GrillProduceMachine::PlayProduceAnimation(std::function<void()> done) {
  Engine::Ptr<Item> item;
  if (inputItemHolder && !inputs.empty() && inputs.front().item) {
    inputItemHolder->TryGetFirstAvailableItem(inputs.front().item->type, item);
  }
  StartLoop(frySFX.get(), item ? item->transform() : transform());
  if (fireVfx) fireVfx->Play();

  Engine::Ptr<RS_GrillProduceMachine> self = this;
  sequence_.Kill(false);
  sequence_ = DOTween::Sequence();
  if (item) {
    Engine::Transform& t = *item->transform();
    AppendPulses(t);
    sequence_.Append(DOScale(t, stretchValue, stretchDuration).SetRelative().SetEase(stretchEase));
    sequence_.Append(DOScale(t, squashValue, squashDuration).SetRelative().SetEase(squashEase));
    const float tossAt = static_cast<float>(PulseCount()) * fryDuration + stretchDuration + squashDuration;
    sequence_.Append(DOLocalMoveY(t, throwUpStrength, throwUpTime).SetRelative().SetEase(throwUpEase));
    sequence_.Append(DOLocalMoveY(t, -throwUpStrength, throwUpTime).SetRelative().SetEase(throwUpEase));
    sequence_.Insert(tossAt, DOLocalRotate(t, Engine::Vector3(0.0f, 0.0f, 360.0f), 2.0f * throwUpTime,
                                           RotateMode::LocalAxisAdd)
                                 .SetEase(turnEase));
    sequence_.Append(DOScale(t, stretchValue, stretchDuration).SetRelative().SetEase(stretchEase));
    sequence_.Append(DOScale(t, 1.0f, toOriginalScaleTime));
    AppendPulses(t);
  }
  sequence_.OnComplete([self, done = std::move(done)] {
    if (!self) return;
    self->StopLoop();
    if (self->fireVfx) self->fireVfx->Stop();
    done();
  });
  // Dies with the grill: one unloaded mid-batch uses nothing and makes nothing.
  sequence_.SetLink(*gameObject());
  sequence_.Play();
}

}  // namespace Core::Locations::RS_Restaurant
