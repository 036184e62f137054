#pragma once
// A place that serves each front customer by a chain of steps instead of one timed service. It
// picks one of its chains per customer (by id through a weighted generator), puts VIP steps in
// front while reserved, relays its steps' worker and item needs to assistants and pays only when a
// step asks it to.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/StepNeedRelays.h"
#include "game/Core/RvPlacements/IReservable.h"

namespace Core {
class UpgradableStuff;
class OnStuffUpgradeBehavior;
}  // namespace Core
namespace Core::RvPlacements {
class ReservableSign;
}
namespace Core::Interactable::InteractionBehavior {
class InteractionBehaviorBase;
}

namespace Core::Interactable {

class ChainedInteractablePlace : public InteractablePlace,
                                 public Interactions::INeedInteraction_Item,
                                 public Interactions::INeedInteraction,
                                 public ReservableBase {
 public:
  using InteractionBehaviorBase = Core::Interactable::InteractionBehavior::InteractionBehaviorBase;

  // One possible chain: its id and its steps in the order they run.
  struct InteractableChainPart {
    std::string chainID;
    std::vector<Engine::Ptr<InteractionBehaviorBase>> interactionBehavior;
  };

  InteractableChainPart VIPPrefixInteractionChain;
  Engine::Ptr<Core::Generation::String_WeightedGenerator> chain_WeightedGenerator;
  std::vector<InteractableChainPart> possibleInteractionChain;
  bool isAnimateActor = true;
  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;
  Engine::Ptr<Core::OnStuffUpgradeBehavior> onStuffUpgradeBehavior;
  Engine::Ptr<Core::RvPlacements::ReservableSign> reservableSign;
  // Sets kept in the order the steps were first seen.
  std::vector<Engine::Ptr<Interactions::INeedInteraction>> needInteraction_InteractableBehaviors;
  std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>> needInteraction_ItemsInteractableBehaviors;
  // Points into possibleInteractionChain, which is authored and not resized while chains run.
  InteractableChainPart* curInteractionChain = nullptr;
  Engine::Ptr<InteractionBehaviorBase> curInteraction;
  // Index of the next step to take; 0 while no chain runs.
  int curInteractionIndex = 0;
  bool isAddedPrefixInteraction = false;
  bool isPerformed = false;
  Engine::Event<InteractionBehaviorBase*> OnInteractionBehaviorChanged;

  // InteractablePlace
  bool IsPerformed() const override { return isPerformed; }
  void OnValidate() override;
  void StartInteraction() override {}
  void StopInteraction() override {}
  void CompleteInteraction() override;
  bool TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) override;
  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }

  // INeedInteraction_Item
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;

  // INeedInteraction
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return onInteractionNeed_; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return onInteractionComplete_; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override;

  // IReservable
  InteractablePlace* ReservedPlace() override { return this; }
  bool IsActive() const override { return IsActiveAndEnabled(); }
  void SetReserved() override;
  void SetNotReserved() override;

  // Own hooks, in the order subclasses know them.
  virtual void InitInteractions();
  virtual void SelectNextInteraction();
  virtual void DoNeedInteraction();
  virtual void DoCompleteInteraction();
  virtual void CompleteInteractionChain();
  virtual void GenerateChain();
  virtual void DoPerformChain(Actor* actor);
  virtual void CurInteraction_OnCompleteInteraction(InteractionBehaviorBase* interaction);
  virtual void InvokeOnInteractionNeed_Item(ItemsCarrierTask task);
  virtual void InvokeOnInteractionComplete_Item(ItemsCarrierTask task);
  virtual void InvokeOnInteractionNeed(InteractionAssistantTask task);
  virtual void InvokeOnInteractionComplete(InteractionAssistantTask task);
  virtual void Item_OnInteractionNeed_Item(ItemsCarrierTask task);
  virtual void Item_OnInteractionComplete_Item(ItemsCarrierTask task);
  virtual void Item_OnInteractionNeed(InteractionAssistantTask task);
  virtual void Item_OnInteractionComplete(InteractionAssistantTask task);

  InteractionBehaviorBase* CurrentInteractionBehavior() const { return curInteraction.get(); }

  using InteractablePlace::AddIncome;
  // Pays the equipment's current level income; nothing without equipment.
  virtual void AddIncome();
  // Pays at the place raised to height 1 (or at incomeSpawnPoint), credited to the last worker.
  virtual void AddIncome(uint64_t value);

 protected:
  void Awake() override;
  void OnDestroy() override;

  void Subscribe() override;
  void Unsubscribe() override;
  void InteractableArea_OnEnterArea(Character* character) override;
  void InteractableArea_OnExitArea(Character* character) override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;
  // Reacts once per enabling: feeding places retry as soon as the equipment is upgraded.
  virtual void UpgradableStuff_OnUpgradeComplete(int stars);

 private:
  // Takes the VIP steps back off the front of the current chain.
  void RemovePrefixInteraction();

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
  // The stuff listened to, so a later change of the field still removes the listener.
  Engine::Ptr<Core::UpgradableStuff> subscribedStuff;
  InteractionBehavior::StepNeedRelays<ChainedInteractablePlace> relays_{
      this, needInteraction_InteractableBehaviors, needInteraction_ItemsInteractableBehaviors,
      {&ChainedInteractablePlace::Item_OnInteractionNeed, &ChainedInteractablePlace::Item_OnInteractionComplete,
       &ChainedInteractablePlace::Item_OnInteractionNeed_Item, &ChainedInteractablePlace::Item_OnInteractionComplete_Item}};
};

}  // namespace Core::Interactable
