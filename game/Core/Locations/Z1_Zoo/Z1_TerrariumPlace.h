#pragma once
// A zoo terrarium: the player hands in one carried animal of the kind it accepts, the terrarium runs
// its chains on it and then lets it out as an item of a new kind, waiting in the output holder to be
// carried on. Each chain's id names what follows it: another chain on the same animal, or the exit.
// While the animal waits, the input slot stays reserved so nobody hands in a second one.
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/Locations/BS_BeautySalon/ActorToItemGeneratorSpot.h"
#include "game/Core/Locations/BS_BeautySalon/BS_UndressingSpot.h"

namespace Core::Generation {
class ItemData_WeightedGenerator;
}
namespace Core::InteractableItems {
class ItemActorTypeActionHelper;
class ItemHolder;
}  // namespace Core::InteractableItems
namespace Core::Characters::Actors::Helpers {
class ItemActorHelper;
}
namespace Core::Interactions {
class InteractableArea;
}

namespace Core::Interactable {

class Z1_TerrariumPlace : public ChainedInteractablePlace, public Interactions::IItemSpawner {
 public:
  using ItemHolder = Core::InteractableItems::ItemHolder;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;
  using ItemActorHelper = Core::Characters::Actors::Helpers::ItemActorHelper;
  using GeneratorNode = ActorToItemGeneratorSpot::GeneratorNode;
  using ActionTypeVisualPart = BS_UndressingSpot::ActionTypeVisualPart;

  enum class TransitionAction { Restart = 0, Exit = 1 };

  // What follows the chain whose id is Key.
  struct TransitionSetting {
    std::string Key;
    TransitionAction Transition = TransitionAction::Exit;
    // The chain generator whose ids the key picker offers; set by OnValidate.
    std::function<Core::Generation::String_WeightedGenerator*()> getGenerator;
  };

  Engine::Ptr<ItemHolder> charactersItemsHolder;
  Engine::Ptr<ItemHolder> charactersItemsSpawner;
  Engine::Ptr<Core::Interactions::InteractableArea> visualArea;
  Engine::Ptr<Core::InteractableItems::ItemActorTypeActionHelper> itemActorTypeHelper;
  std::vector<TransitionSetting> transitions;
  bool useGenerator = false;
  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> actorTypeGenerator;
  std::vector<GeneratorNode> nodes;
  std::vector<ActionTypeVisualPart> visualSettings;

  // The output kind of the last animal let out.
  ItemType needAction = ItemType::None;
  // Each animal item held here (in or out) to its helper, which carries its bar.
  std::map<Item*, Engine::Ptr<ItemActorHelper>> workItemsMap;

  // The kind of animal this terrarium accepts; None without its tag.
  ItemType WorkActorType() const;
  Core::Generation::String_WeightedGenerator* WeightedGenerator() const { return chain_WeightedGenerator.get(); }

  // The setting with the same key takes the given transition; an unknown key changes nothing.
  void ChangeTransitionSettings(const TransitionSetting& setting);
  // Runs a newly drawn chain on the animal already inside.
  void RestartChain();
  void HideVisualAreaImmediately();

  void OnValidate() override;
  void CompleteInteractionChain() override;
  bool TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) override;
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;

  // IItemSpawner
  ItemHolderBase* SpawnedItemsHolder() const override;
  const std::unordered_set<ItemType>& SpawnedItem() const override { return spawnedItem_; }
  bool IsEmpty() const override;
  Engine::Event<Interactions::IItemSpawner*, ItemType>& OnItemSpawned() override { return onItemSpawned_; }

 protected:
  void Awake() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void InteractableArea_OnEnterArea(Character* character) override;
  void InteractableArea_OnExitArea(Character* character) override;

  virtual void ActorsHolder_OnActorReserve(ActorSlot* slot, Actor* actor);
  virtual void CharactersItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  virtual void CharactersItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  virtual void CharactersItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item);

  // The animal leaves as an item of its output kind.
  virtual void ExitCharacter();
  // The output kind for the animal: drawn, or by its own kind with the Any node as the default.
  ItemType GetOutputType(const Actor* actor) const;

 private:
  ItemsCarrierTask CarrierTask();
  void ReserveInputSlot();
  void ClearInputSlotReservation();

  std::unordered_set<ItemType> spawnedItem_;
  Engine::Event<Interactions::IItemSpawner*, ItemType> onItemSpawned_;
  // An animal whose chain ended while the output was full waits inside until the output frees.
  bool exitPending_ = false;
  // Set while a restarted chain starts: a chain that ends before any step ran would restart forever.
  bool restarting_ = false;

  Engine::Ptr<Core::Interactions::ActorHolder> subscribedActors_;
  Engine::Ptr<ItemHolder> subscribedInput_;
  Engine::Ptr<ItemHolder> subscribedOutput_;
};

}  // namespace Core::Interactable
