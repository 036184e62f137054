#include "game/Core/Locations/JS_Jewelry/JS_Form_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/InteractableItems/IUsableBehavior.h"

namespace Core::Locations::JS_Jewelry {

using namespace Engine::Tweening;
using Core::InteractableItems::IUsableBehavior;

JS_Form_ProduceMachine::ItemHolder* JS_Form_ProduceMachine::FirstInputHolder() const {
  return inputs.empty() ? nullptr : inputs.front().itemsHolder.get();
}

void JS_Form_ProduceMachine::TryToMoveItemsToMachine() {
  if (isBusy || !CheckToCanSpawn()) return;
  isBusy = true;
  Engine::Ptr<JS_Form_ProduceMachine> self = this;
  PlayPressAnimation([self] {
    if (!self) return;
    self->MoveItemsToMachine();
    self->ReserveFirstInputSlot();
    self->Recept_ProduceMachine::SpawnOutput();
  });
}

void JS_Form_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  if (!holder || !item) return;
  holder->RemoveItem(item, true, false, true);
  Engine::Ptr<IUsableBehavior> usable;
  if (item->TryGetInteractableItemsBehavior(usable)) usable->RevertUse();
  item->transform()->SetLocalScale(Engine::Vector3(0.0f));
  // Back to its pool: left alone it would be one pooled ingot lost per pressing.
  DespawnItemBehavior(item, false);
}

void JS_Form_ProduceMachine::ReserveFirstInputSlot() {
  auto* holder = FirstInputHolder();
  if (!holder || holder->slots.empty() || !holder->slots.front()) return;
  auto& slot = holder->slots.front();
  if (!slot->item && slot->IsEmpty()) slot->Reserve(nullptr);
}

void JS_Form_ProduceMachine::ReleaseFirstInputSlot() {
  auto* holder = FirstInputHolder();
  if (!holder || holder->slots.empty() || !holder->slots.front()) return;
  auto& slot = holder->slots.front();
  if (slot->IsReserved() && !slot->item) slot->Clear(nullptr);
}

void JS_Form_ProduceMachine::ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item) {
  auto* output = SpawnedItemsHolder();
  if (output && output->IsEmpty()) {
    if (sparksEffect) sparksEffect->Stop();
    ReleaseFirstInputSlot();
  }
  GroupRecept_ProduceMachine::ItemsSpawner_OnItemRemoved(holder, item);
}

void JS_Form_ProduceMachine::AppendStroke(Sequence& sequence, Engine::Transform* flatten, std::function<void()> atBottom) {
  sequence.Append(DOLocalMoveY(*press, -moveDistance, moveDuration).SetRelative().SetEase(moveEase, easeOvershoot));
  sequence.Join(DOScale(*body, shakeStrength, shakeDuration).SetRelative().SetEase(shakeEase).SetDelay(moveDuration * moveExitTime));
  if (flatten) sequence.Join(DOScaleY(*flatten, 0.0f, pressDuration));
  Engine::Ptr<Engine::ParticleSystem> effect = pressEffect;
  sequence.JoinCallback([effect] {
    if (effect) effect->Play();
  });
  sequence.AppendCallback(std::move(atBottom));
  sequence.Append(DOLocalMoveY(*press, moveDistance, moveBackwardDuration).SetRelative().SetEase(moveBackwardEase));
}

void JS_Form_ProduceMachine::PlayPressAnimation(std::function<void()> onEnd) {
  auto* holder = FirstInputHolder();
  Engine::Ptr<Item> ingot;
  if (holder) holder->TryGetFirstAvailableItem(ItemType::Any, ingot);
  if (!body || !press || !pressMetal || !fakeItem || !fallPoint || !ingot) {
    // Nothing to show: the pressing still completes.
    Engine::Log::Warning("Form press " + gameObject()->name() + " lacks a part of its animation", this);
    onEnd();
    return;
  }
  Engine::Ptr<JS_Form_ProduceMachine> self = this;
  Sequence sequence = DOTween::Sequence();
  sequence.AppendCallback([self, ingot] {
    if (!self) return;
    Engine::Ptr<IUsableBehavior> usable;
    if (ingot && ingot->TryGetInteractableItemsBehavior(usable)) usable->DoUse();
    self->fakeItem->SetLocalScale(Engine::Vector3(1.0f));
  });
  sequence.Append(DOLocalMoveZ(*fakeItem, fakeItemMoveDistance, fakeItemMoveDuration).SetRelative());
  sequence.Append(DOJump(*fakeItem, fallPoint->position(), fakeItemJumpPower, 1, fakeItemJumpDuration));
  sequence.Join(DORotateQuaternion(*fakeItem, fallPoint->rotation(), fakeItemJumpDuration));
  const auto bounce = bounceEase.ToEase();
  sequence.Append(DOLocalMoveY(*fakeItem, bounceStrenght, bounceDuration).SetRelative().SetEase(bounce));
  sequence.Join(DOScale(*fakeItem, bounceScaleStrenght, bounceDuration).SetRelative().SetEase(bounce));

  AppendStroke(sequence, ingot->transform(), [self, ingot] {
    if (!self) return;
    if (ingot) ingot->transform()->SetLocalScale(Engine::Vector3(0.0f));
    self->pressMetal->SetLocalScale(Engine::Vector3(1.0f));
  });
  sequence.JoinCallback([self] {
    if (self && self->steamEffect) self->steamEffect->Play();
  });
  sequence.Join(DOLocalMoveY(*fakeItem, -0.5f, fakeItemHideDuration).SetRelative().SetDelay(0.5f));
  sequence.AppendCallback([self] {
    if (self && self->steamEffect) self->steamEffect->Stop();
  });

  AppendStroke(sequence, nullptr, [self] {
    if (self) self->pressMetal->SetLocalScale(Engine::Vector3(0.0f));
  });
  sequence.JoinCallback([self] {
    if (!self) return;
    for (const auto& blank : self->fakeSilverBlanks)
      if (blank) blank->SetLocalScale(Engine::Vector3(1.0f));
    if (self->sparksEffect) self->sparksEffect->Play();
  });
  sequence.OnComplete([self, onEnd] {
    if (!self) return;
    self->pressSequence_ = Sequence();
    self->ResetDisplay();
    onEnd();
  });
  // Dies with the machine, its end included: a destroyed press makes nothing.
  sequence.SetLink(*gameObject());
  pressSequence_ = sequence;
  sequence.Play();
}

void JS_Form_ProduceMachine::ResetDisplay() {
  if (body) body->SetLocalScale(Engine::Vector3(1.0f));
  if (fakeItem) {
    fakeItem->SetLocalPosition(Engine::Vector3(0.0f));
    fakeItem->SetLocalScale(Engine::Vector3(0.0f));
    fakeItem->SetLocalRotation(Engine::Quat::identity);
  }
  if (pressMetal) pressMetal->SetLocalScale(Engine::Vector3(0.0f));
  for (const auto& blank : fakeSilverBlanks)
    if (blank) blank->SetLocalScale(Engine::Vector3(0.0f));
}

}  // namespace Core::Locations::JS_Jewelry
