#include "game/Core/Locations/Z1_Zoo/Z1_CandyCotton_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Locations::Z1_Zoo {

using namespace Engine::Tweening;

Recept_ProduceMachine::ItemHolder* Z1_CandyCotton_ProduceMachine::InputHolder() const {
  return inputs.empty() ? nullptr : inputs.front().itemsHolder.get();
}

Core::UI::ProgressBar* Z1_CandyCotton_ProduceMachine::ProgressBar() const {
  return inputs.empty() ? nullptr : inputs.front().progressBar.get();
}

void Z1_CandyCotton_ProduceMachine::OnDestroy() {
  StopSoundOfDestroyed(sound_, *this);
  Recept_ProduceMachine::OnDestroy();
}

void Z1_CandyCotton_ProduceMachine::Awake() {
  if (candy) {
    candyScale_ = candy->localScale();
    candyRotation_ = candy->localRotation();
  }
  if (cottonCandy) cottonScale_ = cottonCandy->localScale();
  Recept_ProduceMachine::Awake();
}

// ---- Cycle -----------------------------------------------------------------------------------------

void Z1_CandyCotton_ProduceMachine::SpawnOutput() {
  HoldFirstSlot(InputHolder());
  Engine::Ptr<Z1_CandyCotton_ProduceMachine> self = this;
  ProduceAnimation([self] {
    if (self) self->Recept_ProduceMachine::SpawnOutput();
  });
  CheckToHideBars();
}

void Z1_CandyCotton_ProduceMachine::ProduceAnimation(std::function<void()> onEnd) {
  Engine::Ptr<Z1_CandyCotton_ProduceMachine> self = this;
  Sequence sequence = DOTween::Sequence();
  if (candy) sequence.Append(DOScale(*candy, cottonTargetScale, showCandyDuration).SetEase(showCandyEase));
  else sequence.AppendInterval(showCandyDuration);
  sequence.AppendCallback([self] {
    if (!self) return;
    self->sound_ = PlaySound(self->processSFX, self->transform());
    if (!self->candy) return;
    Engine::Transform& candy = *self->candy;
    self->wobble_ = DOLocalRotate(candy, Engine::Vector3(0.0f, 0.0f, self->zOffset), self->zOffsetDuration,
                                  RotateMode::LocalAxisAdd)
                        .SetEase(self->zOffsetEase)
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetLink(*self->gameObject());
    self->bounce_ = DOScale(candy, Engine::Vector3(self->bounceStrength), self->bounceDuration)
                        .SetRelative()
                        .SetEase(self->bounceEase)
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetLink(*self->gameObject());
  });
  const float spinAt = sequence.Duration(false);
  if (rotatingPart) {
    sequence.Append(DOLocalRotate(*rotatingPart, Engine::Vector3(0.0f, 360.0f * static_cast<float>(cyclesCount), 0.0f),
                                  produceDuration, RotateMode::LocalAxisAdd)
                        .SetEase(curve));
  } else {
    sequence.AppendInterval(produceDuration);
  }
  if (cottonCandy && cyclesCount > 0) {
    const float growth = produceDuration - 2.0f * produceDuration / static_cast<float>(cyclesCount);
    sequence.Insert(spinAt, DOScale(*cottonCandy, cottonTargetScale, growth).SetEase(cottonTargetScaleEase));
  }
  sequence.AppendCallback([self] {
    if (!self) return;
    self->StopCandyTweens();
    StopSound(self->sound_);
    if (self->hideVFX) self->hideVFX->Play();
  });
  if (candy) sequence.Append(DOScale(*candy, 0.0f, hideCandyDuration).SetEase(hideCansyEase));
  else sequence.AppendInterval(hideCandyDuration);
  sequence.OnComplete([self, onEnd] {
    if (!self) return;
    if (self->candy) {
      self->candy->SetLocalScale(self->candyScale_);
      self->candy->SetLocalRotation(self->candyRotation_);
    }
    if (self->cottonCandy) self->cottonCandy->SetLocalScale(self->cottonScale_);
    onEnd();
  });
  PlayLinked(sequence, *this);
}

void Z1_CandyCotton_ProduceMachine::StopCandyTweens() {
  wobble_.Kill();
  bounce_.Kill();
}

void Z1_CandyCotton_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  ShrinkAndDespawn(holder, item, 0.15f, true);
}

// ---- Bar -------------------------------------------------------------------------------------------

void Z1_CandyCotton_ProduceMachine::CheckToShowBars() {
  Core::UI::ProgressBar* bar = ProgressBar();
  if (!bar) return;
  bar->ResetFill();
  bar->Show();
  bar->SetIcon(inputs.front().item ? inputs.front().item->icon : nullptr);
  bar->ChangeToRedBar(true);
}

void Z1_CandyCotton_ProduceMachine::CheckToHideBars() {
  Core::UI::ProgressBar* bar = ProgressBar();
  if (!bar) return;
  bar->ChangeToRedBar(false);
  bar->ResetFill();
  bar->Fill(produceDuration, 1.0f);
  bar->Show();
  const ItemData* product = nullptr;
  if (!possibleRecepts.empty() && possibleRecepts.front() && !possibleRecepts.front()->receptOutput.empty()) {
    product = possibleRecepts.front()->receptOutput.front().item;
  }
  bar->SetIcon(product ? product->icon : nullptr);
  bar->StartBounce();
}

// ---- Handlers --------------------------------------------------------------------------------------

// The bar already turned to the spin when the sugar went in.
void Z1_CandyCotton_ProduceMachine::ItemsHolder_OnLastItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {}

void Z1_CandyCotton_ProduceMachine::ItemsSpawner_OnItemAdded(ItemHolderBase* holder, Item* item) {
  Recept_ProduceMachine::ItemsSpawner_OnItemAdded(holder, item);
  if (Core::UI::ProgressBar* bar = ProgressBar()) bar->StopBounce();
}

void Z1_CandyCotton_ProduceMachine::ItemsSpawner_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  if (!IsEmpty()) return;
  FreeFirstSlot(InputHolder());
  CheckToShowBars();
  UpdateOutputIcon();
  TryToMoveItemsToMachine();
}

}  // namespace Core::Locations::Z1_Zoo
