#include "game/Core/Interactable/FluidStorage.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable {

int FluidStorage::ItemsCount() const {
  if (!itemsHolder || !itemData) return 0;
  int count = 0;
  for (const auto& item : itemsHolder->Items()) {
    if (item && item->Type() == itemData->type) ++count;
  }
  return count;
}

void FluidStorage::Awake() {
  subscribed_ = itemsHolder;
  if (!subscribed_) return;
  subscribed_->OnItemAvailable.Add(this, &FluidStorage::ItemsHolder_OnItemAvailable);
  subscribed_->OnItemRemoved.Add(this, &FluidStorage::ItemsHolder_OnItemRemoved);
}

void FluidStorage::Start() {
  if (!fluid) return;
  Engine::Vector3 scale = fluid->localScale();
  scale.y = TargetLevel();
  fluid->SetLocalScale(scale);
}

void FluidStorage::OnDestroy() {
  // A removed tank stops moving the fluid.
  scaleTween.Kill();
  if (!subscribed_) return;
  subscribed_->OnItemAvailable.Remove(this, &FluidStorage::ItemsHolder_OnItemAvailable);
  subscribed_->OnItemRemoved.Remove(this, &FluidStorage::ItemsHolder_OnItemRemoved);
  subscribed_ = nullptr;
}

void FluidStorage::UpdateLevel() {
  scaleTween.Kill();
  if (!fluid) return;
  Engine::Vector3 target = fluid->localScale();
  target.y = TargetLevel();
  // From the present height: a delivery during a fill carries on from where the fluid is.
  scaleTween = Engine::Tweening::DOScale(*fluid, target, fillTime).SetEase(fillCurve);
}

void FluidStorage::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  if (!item) return;
  Engine::Ptr<Core::InteractableItems::IDespawnableBehavior> despawnable;
  if (item->TryGetInteractableItemsBehavior(despawnable)) despawnable->PlayDespawnVFX();
  // It stays held, so the count still sees it.
  item->gameObject()->SetActive(false);
  UpdateLevel();
  if (!addBarrelSounds.empty()) {
    ::Infrastructure::Services::AudioService::PlaySound(Extensions::GetRandom(addBarrelSounds).get(), transform());
  }
}

void FluidStorage::ItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) { UpdateLevel(); }

}  // namespace Core::Interactable
