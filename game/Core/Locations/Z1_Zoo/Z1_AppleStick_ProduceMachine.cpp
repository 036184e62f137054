#include "game/Core/Locations/Z1_Zoo/Z1_AppleStick_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Locations::Z1_Zoo {

using namespace Engine::Tweening;

void Z1_AppleStick_ProduceMachine::Awake() {
  Recept_ProduceMachine::Awake();
  if (!inputItemHolder && !inputs.empty()) inputItemHolder = inputs.front().itemsHolder;
  if (stick) {
    stickPosition_ = stick->position();
    stickRotation_ = stick->rotation();
  }
  if (apple) apple->gameObject()->SetActive(false);
}

void Z1_AppleStick_ProduceMachine::TryToMoveItemsToMachine() {
  StartAnimatedCycle(*this, [this](std::function<void()> onEnd) { ProduceAnimation(std::move(onEnd)); });
}

void Z1_AppleStick_ProduceMachine::ProduceAnimation(std::function<void()> onEnd) {
  if (inputItemHolder) {
    if (auto first = inputItemHolder->GetFirstItem()) first->gameObject()->SetActive(false);
  }
  if (apple) apple->gameObject()->SetActive(true);
  Engine::Ptr<Z1_AppleStick_ProduceMachine> self = this;
  Sequence sequence = DOTween::Sequence();
  if (appleTail) sequence.Append(DOScale(*appleTail, 0.0f, hideAppleTailDuration).SetEase(hideAppleTailCurve));
  if (stick && stickJumpPoint) {
    sequence.Append(DOJump(*stick, stickJumpPoint->position(), jumpPower, 1, jumpDuration));
    sequence.Join(DOLocalRotate(*stick, Engine::Vector3(0.0f, 0.0f, 360.0f), rotationDuration, RotateMode::LocalAxisAdd)
                      .SetEase(rotationCurve));
  } else {
    sequence.AppendInterval(jumpDuration);
  }
  sequence.AppendCallback([self] {
    if (!self) return;
    PlaySound(self->appleSplashSFX, self->transform());
    if (self->appleSplashVFX) self->appleSplashVFX->Play();
  });
  bool first = true;
  for (Engine::Transform* part : {apple.get(), stick.get()}) {
    if (!part) continue;
    Tween bounce = DOScale(*part, bounceStrength, bounceDuration).SetEase(bounceCurve);
    if (first) sequence.Append(bounce);
    else sequence.Join(bounce);
    first = false;
  }
  if (first) sequence.AppendInterval(bounceDuration);
  sequence.OnComplete([self, onEnd] {
    if (!self) return;
    self->ResetVisuals();
    onEnd();
  });
  PlayLinked(sequence, *this);
}

void Z1_AppleStick_ProduceMachine::ResetVisuals() {
  if (apple) apple->gameObject()->SetActive(false);
  if (appleTail) appleTail->SetLocalScale(Engine::Vector3(1.0f));
  if (!stick) return;
  stick->SetLocalScale(Engine::Vector3(0.0f));
  stick->SetPositionAndRotation(stickPosition_, stickRotation_);
  DOScale(*stick, 1.0f, kStickGrowDuration).SetLink(*gameObject());
}

void Z1_AppleStick_ProduceMachine::SpawnOutput() {
  Recept_ProduceMachine::SpawnOutput();
  HoldFirstSlot(inputItemHolder.get());
}

void Z1_AppleStick_ProduceMachine::ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item) {
  Recept_ProduceMachine::ItemsSpawner_OnItemRemoved(holder, item);
  FreeFirstSlot(inputItemHolder.get());
}

void Z1_AppleStick_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  RemoveAndDespawn(holder, item, true, false);
}

}  // namespace Core::Locations::Z1_Zoo
