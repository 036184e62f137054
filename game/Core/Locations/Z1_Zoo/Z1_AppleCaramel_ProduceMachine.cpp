#include "game/Core/Locations/Z1_Zoo/Z1_AppleCaramel_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Locations::Z1_Zoo {

using namespace Engine::Tweening;

void Z1_AppleCaramel_ProduceMachine::OnDestroy() {
  StopSoundOfDestroyed(sound_, *this);
  Recept_ProduceMachine::OnDestroy();
}

void Z1_AppleCaramel_ProduceMachine::Awake() {
  Recept_ProduceMachine::Awake();
  if (!inputItemHolder && !inputs.empty()) inputItemHolder = inputs.front().itemsHolder;
  if (apple) apple->gameObject()->SetActive(false);
}

void Z1_AppleCaramel_ProduceMachine::TryToMoveItemsToMachine() {
  StartAnimatedCycle(*this, [this](std::function<void()> onEnd) { ProduceAnimation(std::move(onEnd)); });
}

void Z1_AppleCaramel_ProduceMachine::ProduceAnimation(std::function<void()> onEnd) {
  Engine::Vector3 start = transform()->position();
  if (auto* slot = inputItemHolder ? inputItemHolder->GetFirstSlotWithItem() : nullptr) {
    start = slot->transform()->position();
    if (slot->item) slot->item->gameObject()->SetActive(false);
  }
  Sequence sequence = DOTween::Sequence();
  if (apple) {
    apple->SetPosition(start);
    apple->gameObject()->SetActive(true);
  }
  sound_ = PlaySound(processSFX, cauldronPoint ? cauldronPoint.get() : transform());
  Engine::Ptr<Z1_AppleCaramel_ProduceMachine> self = this;
  if (apple && cauldronPoint) sequence.Append(DOJump(*apple, cauldronPoint->position(), jumpPower, 1, jumpDuration));
  else sequence.AppendInterval(jumpDuration);
  std::vector<Engine::Vector3> path;
  for (const auto& point : cookingPath) {
    if (point) path.push_back(point->position());
  }
  if (apple && !path.empty()) {
    sequence.Append(DOPath(*apple, path, pathDuration, Engine::PathType::CatmullRom, kPathResolution));
  } else {
    sequence.AppendInterval(pathDuration);
  }
  sequence.AppendCallback([self] {
    if (self && self->appleCaramel) self->appleCaramel->gameObject()->SetActive(true);
  });
  auto* output = SpawnedItemsHolder();
  auto* target = output ? output->GetFirstEmptySlot() : nullptr;
  if (apple && target) sequence.Append(DOJump(*apple, target->transform()->position(), jumpPower, 1, jumpDuration));
  else sequence.AppendInterval(jumpDuration);
  sequence.OnComplete([self, onEnd] {
    if (!self) return;
    if (self->apple) self->apple->gameObject()->SetActive(false);
    if (self->appleCaramel) self->appleCaramel->gameObject()->SetActive(false);
    StopSound(self->sound_);
    onEnd();
  });
  PlayLinked(sequence, *this);
}

void Z1_AppleCaramel_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  RemoveAndDespawn(holder, item, false, false);
}

}  // namespace Core::Locations::Z1_Zoo
