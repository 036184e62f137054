#pragma once
// A hired worker: a character with a navigation mover, a carried stack, a tool controller, an
// animation rig and stats, whose one behaviour decides what it does all day.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/Characters/IInteractorOwner.h"

class AssistantData;
namespace Core::Characters {
class CharacterModel;
class CharacterIKController;
}
namespace Core::Characters::Actors {
class CharacterAnimatorController;
}
namespace Core::InteractableItems {
class ItemHolderBase;
}
namespace Core::InteractableItems::Items {
class Item;
}
namespace Core::InteractableItems::Tools {
class CharacterToolController;
class CharacterTransferableHelper;
}
namespace Core::Interactions {
class IAssistantInteractable;
class IItemSpawner;
class IDeletedItemsPlace;
class Interactor;
}
namespace Core::Spawners {
class AssistantSpawner;
}
namespace Core::StatsSystem::Stats::StatsHolders {
class AssistantStatsHolder;
}

namespace Core::Characters::Assistants {

class AssistantBehavior;

class Assistant : public Engine::Behaviour,
                  public ::Core::Characters::ICharacter,
                  public ::Core::Characters::IInteractorOwner,
                  public ::Core::Characters::Actors::ActorMover::IFrameListener {
 public:
  using ItemHolderBase = ::Core::InteractableItems::ItemHolderBase;
  using Item = ::Core::InteractableItems::Items::Item;

  // Filled from the template's own components when left empty.
  Engine::Ptr<::Core::Characters::Actors::CharacterAnimatorController> animator;
  Engine::Ptr<::Core::Characters::Actors::ActorMover> mover;
  Engine::Ptr<::Core::Interactions::Interactor> interactor;
  Engine::Ptr<::Core::InteractableItems::Tools::CharacterToolController> toolHolder;
  Engine::Ptr<::Core::InteractableItems::Tools::CharacterTransferableHelper> characterTransferableHelper;
  // The template's carried stack; the cart carrier swaps in the cart's holder.
  Engine::Ptr<ItemHolderBase> itemsHolder;
  Engine::Ptr<AssistantBehavior> behavior;
  Engine::Ptr<::Core::Characters::CharacterIKController> ikController;
  Engine::Ptr<::Core::Characters::CharacterModel> characterModel;
  // None until the kind's stats asset has loaded.
  Engine::Ptr<::Core::StatsSystem::Stats::StatsHolders::AssistantStatsHolder> assistantStats;

  // Onto the navigation mesh where it stands, with its spin.
  void Spawn();
  void PreInit(::Core::Spawners::AssistantSpawner* spawner, const ::AssistantData& assistantData);
  void Init(const std::vector<::Core::Interactions::IAssistantInteractable*>& workInteractablePlaces,
            const std::vector<::Core::Interactions::IItemSpawner*>& workItemsSpawners,
            const std::vector<::Core::Interactions::IDeletedItemsPlace*>& workDeletedItemPlaces,
            ::Core::Spawners::AssistantSpawner* spawner, const ::AssistantData& assistantData);

  ::Core::Characters::Actors::ActorMover* Mover() const { return mover.get(); }
  AssistantBehavior* Behavior() const { return behavior.get(); }

  // The character contracts.
  ::Core::InteractableItems::Tools::CharacterToolController* ToolController() const override { return toolHolder.get(); }
  ::Core::Characters::Actors::CharacterAnimatorController* AnimatorController() const override { return animator.get(); }
  ::Core::Characters::CharacterIKController* IkController() const override { return ikController.get(); }
  ::Core::Characters::CharacterModel* Visual() const override { return characterModel.get(); }
  CharacterType Type() const override { return CharacterType::Assistant; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  bool IsMoving() const override { return mover && mover->IsMoving(); }
  ItemHolderBase* ItemsHolder() const override { return itemsHolder.get(); }
  void SetItemsHolder(ItemHolderBase* holder);
  Engine::Object* StatHolder() const override;
  ::Core::Interactions::Interactor* Interactor() const override { return interactor.get(); }

  void OnMoverFrame() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ItemsHolder_OnFirstItemAdded(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item);

  // The hands the carry pose follows, kept when the cart's holder takes the place of the stack.
  Engine::Ptr<ItemHolderBase> ownHolder_;
};

}  // namespace Core::Characters::Assistants
