#include "game/Core/Locations/RS_Restaurant/RS_Cooker_AnimatedMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"

namespace Core::Locations::RS_Restaurant {

using namespace Engine::Tweening;

void RS_Cooker_AnimatedMachine::Awake() {
  if (cookingCheese) {
    cookingCheese->SetLocalScale(Engine::Vector3(0.0f));
    cheeseStartLocalPosition_ = cookingCheese->localPosition();
  }
  if (cover) coverStartPosition_ = cover->position();
}

// An unloaded cooker must not leave its loop playing.
void RS_Cooker_AnimatedMachine::OnDestroy() {
  sequence_.Kill(false);
  // A player under the cooker goes with it; moving it back to its pool now would pull it out of
  // the tree being destroyed.
  if (cookingSound_ && cookingSound_->transform()->IsChildOf(transform())) cookingSound_ = nullptr;
  StopCooking();
}

void RS_Cooker_AnimatedMachine::Play() {
  SetIsBusy(true);
  InvokeStart();
  sequence_.Kill(false);
  Engine::Ptr<RS_Cooker_AnimatedMachine> self = this;
  sequence_ = DOTween::Sequence();
  if (cookingCheese) {
    sequence_.Append(DOScale(*cookingCheese, 1.0f, kStepTime).SetEase(Ease::OutBack));
    sequence_.Join(DOLocalMove(*cookingCheese, cheeseMoveVector, kStepTime).SetRelative());
  }
  if (cover && coverEndPoint) sequence_.Append(DOJump(*cover, coverEndPoint->position(), 1.0f, 1, kStepTime));
  sequence_.AppendCallback([self] {
    if (self) self->StartCooking();
  });
  if (cover) {
    sequence_.Append(DOPunchPosition(*cover, shakeStrength, shakeDuration, vibrato, 1.0f)
                         .SetLoops(loops, LoopType::Restart)
                         .SetEase(shakeCurve));
  }
  sequence_.AppendCallback([self] {
    if (self) self->StopCooking();
  });
  if (cover) sequence_.Append(DOJump(*cover, coverStartPosition_, 1.0f, 1, kStepTime));
  sequence_.AppendInterval(kSoupDelay);
  if (soup) sequence_.Append(DOScale(*soup, 0.0f, kSoupShrinkTime).SetEase(Ease::Linear));
  sequence_.OnComplete([self] {
    if (!self) return;
    self->sequence_ = Sequence();
    self->SetIsBusy(false);
    self->InvokeComplete();
  });
  // Dies with the cooker: an unloaded one reports no completion.
  sequence_.SetLink(*gameObject());
  sequence_.Play();
}

void RS_Cooker_AnimatedMachine::StartCooking() {
  if (cookingCheese) {
    cookingCheese->SetLocalScale(Engine::Vector3(0.0f));
    cookingCheese->SetLocalPosition(cheeseStartLocalPosition_);
  }
  if (soup) {
    soup->SetLocalScale(Engine::Vector3(1.0f));
    soup->gameObject()->SetActive(true);
  }
  if (shaker) shaker->Play();
  StopSound();
  if (cookingSFX) cookingSound_ = ::Infrastructure::Services::AudioService::PlaySound(cookingSFX.get(), transform());
  if (cookingVFX) cookingVFX->Play();
}

void RS_Cooker_AnimatedMachine::StopSound() {
  if (!cookingSound_) return;
  auto player = cookingSound_;
  cookingSound_ = nullptr;
  player->Despawn();
}

void RS_Cooker_AnimatedMachine::StopCooking() {
  StopSound();
  if (cookingVFX) cookingVFX->Stop();
  if (shaker) shaker->Stop();
}

}  // namespace Core::Locations::RS_Restaurant
