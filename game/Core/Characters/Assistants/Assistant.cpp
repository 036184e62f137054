#include "game/Core/Characters/Assistants/Assistant.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Assistants/AssistantBehavior.h"
#include "game/Core/Characters/Assistants/AssistantData.h"
#include "game/Core/Characters/CharacterIKController.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/Tools/CharacterToolController.h"
#include "game/Core/InteractableItems/Tools/CharacterTransferableHelper.h"
#include "game/Core/InteractableItems/Tools/Tool.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/AssistantStatsHolder.h"

namespace Core::Characters::Assistants {

using ::Core::StatsSystem::Stats::StatsHolders::AssistantStatsHolder;

void Assistant::Awake() {
  if (!animator) animator = GetComponentInChildren<::Core::Characters::Actors::CharacterAnimatorController>(true);
  if (!mover) mover = GetComponent<::Core::Characters::Actors::ActorMover>();
  if (!interactor) interactor = GetComponentInChildren<::Core::Interactions::Interactor>(true);
  if (!itemsHolder) itemsHolder = GetComponentInChildren<::Core::Characters::CharacterItemHolder>(true);
  if (!ikController) ikController = GetComponentInChildren<::Core::Characters::CharacterIKController>(true);
  if (!characterModel) characterModel = GetComponentInChildren<::Core::Characters::CharacterModel>(true);
  if (!toolHolder) toolHolder = GetComponentInChildren<::Core::InteractableItems::Tools::CharacterToolController>(true);
  if (!characterTransferableHelper)
    characterTransferableHelper = GetComponentInChildren<::Core::InteractableItems::Tools::CharacterTransferableHelper>(true);
  if (!behavior) behavior = GetComponentInChildren<AssistantBehavior>(true);
  ownHolder_ = itemsHolder;
  if (ownHolder_) {
    ownHolder_->OnFirstItemAdded.Add(this, &Assistant::ItemsHolder_OnFirstItemAdded);
    ownHolder_->OnLastItemRemoved.Add(this, &Assistant::ItemsHolder_OnLastItemRemoved);
  }
  if (interactor) interactor->Init(static_cast<IInteractableObject*>(this));
  if (toolHolder) toolHolder->Init(this);
  // The holder's own Init is not called: its kind stays None, as for every non-player holder.
  if (itemsHolder) itemsHolder->holderOwner = static_cast<ICharacter*>(this);
  if (characterTransferableHelper) {
    if (!characterTransferableHelper->characterItemsHolder) characterTransferableHelper->characterItemsHolder = itemsHolder;
    characterTransferableHelper->Init();
  }
  if (mover && animator) mover->SetFrameListener(this);
}

void Assistant::OnDestroy() {
  if (mover) mover->SetFrameListener(nullptr);
  if (!ownHolder_) return;
  ownHolder_->OnFirstItemAdded.Remove(this, &Assistant::ItemsHolder_OnFirstItemAdded);
  ownHolder_->OnLastItemRemoved.Remove(this, &Assistant::ItemsHolder_OnLastItemRemoved);
}

Engine::Object* Assistant::StatHolder() const { return assistantStats.get(); }

void Assistant::SetItemsHolder(ItemHolderBase* holder) { itemsHolder = holder; }

void Assistant::OnMoverFrame() {
  if (animator) animator->PlayMoveAnimation(mover->GetRelativeSpeed(), mover->IsMoving());
}

void Assistant::Spawn() {
  if (mover) mover->SetToNavMesh(transform()->position(), true);
  if (animator) animator->PlaySpinAnimation();
}

void Assistant::PreInit(::Core::Spawners::AssistantSpawner* spawner, const ::AssistantData& assistantData) {
  if (behavior) behavior->PreInit(this, spawner, assistantData);
}

void Assistant::Init(const std::vector<::Core::Interactions::IAssistantInteractable*>& workInteractablePlaces,
                     const std::vector<::Core::Interactions::IItemSpawner*>& workItemsSpawners,
                     const std::vector<::Core::Interactions::IDeletedItemsPlace*>& workDeletedItemPlaces,
                     ::Core::Spawners::AssistantSpawner* spawner, const ::AssistantData& assistantData) {
  Engine::Ptr<Assistant> self(this);
  const std::string key = assistantData.assistantStatsReference.RuntimeKey();
  if (!key.empty()) {
    auto load = Engine::Assets::LoadAssetAsync<Engine::Object>(assistantData.assistantStatsReference);
    load.OnCompleted([self, key](const auto& handle) {
      if (!self) return;
      if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded) {
        // Readers use their own defaults, as before the load.
        Engine::Log::Error("The assistant's stats asset '" + key + "' failed to load; it works without stats.", self.get());
        return;
      }
      self->assistantStats = dynamic_cast<AssistantStatsHolder*>(handle.Result().get());
      // The mover binds the move-speed stat when it is set up, which is before the load ends: it
      // binds it now, keeping the multiplier it was last given.
      if (auto* mover = self->mover.get()) {
        const float multiplier = mover->lastSpeedMultiplier;
        mover->Init();
        mover->SetSpeed(multiplier);
      }
    });
  }
  if (mover) {
    mover->Init();
    mover->SetSpeed(assistantData.speedMultiplier);
    mover->SetToNavMesh(transform()->position(), true);
  }
  if (behavior) behavior->Init(this, workInteractablePlaces, workItemsSpawners, workDeletedItemPlaces, spawner);
}

void Assistant::ItemsHolder_OnFirstItemAdded(ItemHolderBase*, Item* item) {
  // A tool in the hand is no load: no carry pose.
  if (!item || dynamic_cast<::Core::InteractableItems::Tools::Tool*>(item)) return;
  if (ikController) {
    const Engine::Transform* bounds = item->Bounds();
    ikController->EnableHandsCarryIK(bounds ? bounds->localScale().x * 0.5f : 0.0f);
  }
  if (animator) animator->PlayCarryAnimation(true);
}

void Assistant::ItemsHolder_OnLastItemRemoved(ItemHolderBase*, Item*) {
  if (animator) animator->PlayCarryAnimation(false);
  if (ikController) ikController->DisableHandsCarryIK();
}

}  // namespace Core::Characters::Assistants
