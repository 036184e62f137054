#include "game/Core/Locations/HS_Hospital/HS_Results_ProduceMachine.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Locations/HS_Hospital/HospitalSounds.h"
#include "game/Core/Interactable/Animated_ProduceMachine.h"

namespace Core::Locations::HS_Hospital {

using namespace Engine::Tweening;

Core::Interactable::Recept_ProduceMachine::ItemHolder* HS_Results_ProduceMachine::InputItemsHolder() const {
  return inputs.empty() ? nullptr : inputs.front().itemsHolder.get();
}

int HS_Results_ProduceMachine::ShakeCount() const {
  return Core::Interactable::Animated_ProduceMachine::GetLoopsCount(-1, analyseDuration, shakeDuration);
}

void HS_Results_ProduceMachine::Awake() {
  Recept_ProduceMachine::Awake();
  if (lid) lidOriginalRotation = lid->localRotation();
}

// An unloaded analyser must not leave its sound playing.
void HS_Results_ProduceMachine::OnDestroy() {
  StopProcessSound();
  Recept_ProduceMachine::OnDestroy();
}

void HS_Results_ProduceMachine::TryToMoveItemsToMachine() {
  if (isBusy || !CheckToCanSpawn()) return;
  isBusy = true;
  Engine::Ptr<HS_Results_ProduceMachine> self = this;
  PlayAnimation([self] {
    if (!self) return;
    self->MoveItemsToMachine();
    if (self) self->SpawnOutput();
  });
}

void HS_Results_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  ShrinkAndDespawn(holder, item, kRemoveItemDuration, false);
}

void HS_Results_ProduceMachine::PlayAnimation(std::function<void()> onComplete) {
  animationSequence.Kill(false);
  Engine::Ptr<Item> sample;
  Engine::Ptr<Engine::Transform> sampleParent;
  if (auto* holder = InputItemsHolder(); holder && analyseBody) sample = holder->GetFirstItem();
  if (sample) {
    sampleParent = sample->transform()->parent();
    sample->transform()->SetParent(analyseBody.get(), true);
  }

  Engine::Ptr<HS_Results_ProduceMachine> self = this;
  animationSequence = DOTween::Sequence();
  if (lid) animationSequence.Append(DOLocalRotate(*lid, lidCloseAngle, lidCloseDuration).SetEase(lidCloseEase));
  animationSequence.AppendCallback([self] {
    if (self) self->PlayProcessSound();
  });
  if (analyseBody) {
    const float turn = 360.0f * static_cast<float>(analyseIterationCount);
    animationSequence.Append(
        DOLocalRotate(*analyseBody, Engine::Vector3(0.0f, turn, 0.0f), analyseDuration, RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(analyseCurve));
  }
  if (body) {
    auto shake = DOScale(*body, shakeStrength, shakeDuration)
                     .SetRelative()
                     .SetEase(perShakeEase)
                     .SetLoops(ShakeCount(), LoopType::Restart);
    if (analyseBody) animationSequence.Join(shake);
    else animationSequence.Append(shake);
  }
  animationSequence.AppendCallback([self] {
    if (self) self->StopProcessSound();
  });
  if (lid) {
    animationSequence.Append(DOLocalRotateQuaternion(*lid, lidOriginalRotation, lidOpenDuration).SetEase(lidOpenEase));
  }
  animationSequence
      .OnComplete([sample, sampleParent, onComplete = std::move(onComplete)] {
        if (sample) sample->transform()->SetParent(sampleParent.get(), true);
        if (onComplete) onComplete();
      })
      .SetLink(*gameObject());
  animationSequence.Play();
}

void HS_Results_ProduceMachine::PlayProcessSound() {
  StopSound(sfxPlayer);
  sfxPlayer = PlayRandomSound(processSFX, transform());
}

void HS_Results_ProduceMachine::StopProcessSound() { StopSound(sfxPlayer); }

}  // namespace Core::Locations::HS_Hospital
