#pragma once
// A place where customers are served one at a time: the front customer of the slots is served in
// 0.1 s ticks while a worker stands in the area, then sent to a free slot of a next place; the
// place pays when its front customer leaves. Places announce room so that feeding places retry.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Interactions/IAssistantInteractable.h"
#include "game/Core/Interactable/InteractablePlacePriorityGroup.h"

namespace Core::Characters::Actors {
class Actor;
}
namespace Core::Characters {
class IStatsOwner;
}
namespace Core::Interactions {
class ActorHolder;
class ActorSlot;
class InteractableArea;
}  // namespace Core::Interactions
namespace Core::Income {
class IncomeHolder;
}
namespace Core::UI {
class ProgressBar;
}

namespace Core::Interactable {

class DespawnPlace;

class InteractablePlace : public Engine::Behaviour, public virtual Interactions::IAssistantInteractable {
 public:
  ~InteractablePlace() override;
  using Actor = Core::Characters::Actors::Actor;
  using ActorSlot = Core::Interactions::ActorSlot;
  using Character = Core::Characters::IInteractableObject;

  enum class NextPlaceSelector {
    Legacy = 0,
    Priority = 1,
  };

  Engine::Event<InteractablePlace*> OnSlotAvailable;
  Engine::Event<Actor*> OnActorEnter;

  NextPlaceSelector nextPlaceSelector = NextPlaceSelector::Legacy;
  std::vector<Engine::Ptr<InteractablePlace>> nextPlaces;
  Engine::Ptr<Core::Generation::String_WeightedGenerator> priorityGenerator;
  std::vector<InteractablePlacePriorityGroup> priorityNextPlaces;
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;
  // Optional: the bar over the place, skipped everywhere when unset.
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  Engine::Ptr<Core::Interactions::ActorHolder> actorsHolder;
  Engine::Ptr<Core::Income::IncomeHolder> incomeProvider;
  float interactionTime = 0.0f;
  uint64_t incomeValue = 100;
  bool autoIncomeSpawnPoint = true;
  Engine::Ptr<Engine::Transform> incomeSpawnPoint;
  Engine::Ptr<Engine::Transform> assistantPoint;
  Engine::Ptr<DespawnPlace> despawnPlace;
  Engine::Ptr<Actor> currentActor;
  Engine::Ptr<Character> lastInteractedObject;
  bool isSendToNextPlace = true;
  Engine::Ptr<Character> currentInteractionCharacter;
  float interactionTick = 0.1f;
  float interactionAddValue = 0.1f;
  float interactionLeft = 0.0f;
  bool interactionProceed = false;
  Engine::RoutineHandle interactionRoutine;

  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  virtual bool IsPerformed() const;
  // The authoring step (content builders call it; the run time never does): fills unset area,
  // holder and income pile from the first active match among the children and gives every
  // priority group its generator callback.
  virtual void OnValidate();

  virtual void StartInteraction();
  virtual void CompleteInteraction();
  virtual void StopInteraction();
  virtual void LeaveActor();
  virtual bool IsInteractionAvailable();
  virtual void SetLastInteractableObject(Character* character);
  virtual void AddIncome(uint64_t amount, const Engine::Vector3& position);

  // This place's offer to the places feeding it.
  virtual bool TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot);
  virtual void InvokeOnSlotAvailable();

  Core::Interactions::ActorHolder* ActorsHolder() const { return actorsHolder.get(); }
  Actor* CurrentActor() const { return currentActor.get(); }
  Character* CurrentInteractionCharacter() const { return currentInteractionCharacter.get(); }
  bool IsActiveAndEnabled() const;
  bool IsLegacySelector() const { return nextPlaceSelector == NextPlaceSelector::Legacy; }

  void ChangeSendToNextPlaceFlag(bool value) { isSendToNextPlace = value; }
  void LeaveActor(ActorSlot* slot);
  void InvokeOnSlotAvailableForEditorEvents() { InvokeOnSlotAvailable(); }
  // Every next place of the current mode, groups in authored order.
  std::vector<Engine::Ptr<InteractablePlace>> AllNextPlaces() const;
  // A free slot of a next place (also asked by the routing steps of the chain).
  virtual bool GetAvailableSlotInNextPlace(Engine::Ptr<ActorSlot>& slot);
  virtual bool IsHasAvailableSlotInNextPlace();
  // The first place, in a shuffled order, that offers a slot. The shuffle draws from the checks
  // stream: choosing a slot is a question, and must not shift the game's rolls.
  static bool TryGetSlotFromShuffled(const std::vector<Engine::Ptr<InteractablePlace>>& places,
                                     Engine::Ptr<ActorSlot>& slot);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void SubscribeNextPlaces();
  virtual void UnsubscribeNextPlaces();
  virtual void InteractableArea_OnEnterArea(Character* character);
  virtual void InteractableArea_OnExitArea(Character* character);
  virtual void ActorsHolder_OnFirstActorEnter(Actor* actor);
  virtual void ActorsHolder_OnFirstActorLeft(Actor* actor);
  virtual void NextPlace_OnSlotAvailable(InteractablePlace* place);

  Engine::Routine InteractionRoutine();

  // Walks the current customer, agent on, to a free slot of a next place and moves the line up;
  // without one he keeps the front slot (logged once, as he starts waiting) and `waiting` is set.
  // True when sent.
  bool SendCurrentActorOnOrWait(bool& waiting);

  float SpeedMultiplier() const;
  bool IsWorkerInArea() const;

 private:
  // Sends the served front customer to a free next slot; false when none is free.
  bool SendServedActor();

  // Set at a completion until the served customer walks on (or leaves the front another way).
  bool servedActorWaiting = false;
  // The next places subscribed to, so a later change of the lists still unsubscribes them all.
  std::vector<Engine::Ptr<InteractablePlace>> subscribedNextPlaces;
  // The serving character's stats owner, looked up once per character rather than every tick; the
  // character is known by its lifetime, which no other object shares while held here.
  mutable std::shared_ptr<Engine::Lifetime> speedOwnerLife;
  mutable Core::Characters::IStatsOwner* speedOwner = nullptr;
};

}  // namespace Core::Interactable
