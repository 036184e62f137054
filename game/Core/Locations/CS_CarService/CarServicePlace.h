#pragma once
// A car-service bay. When its slot is reserved for a car it draws a chain of service states and
// sets each up; once the car has parked and its driver is out it runs the states one after
// another, then the driver gets back in, the bay pays its equipment's income times the last
// worker's income multiplier into its pile, and the car may leave. An upgrade of the equipment
// holds the driver (in or out) until it completes. A VIP visitor who reserved the bay takes over
// the start and the end of the service.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Locations/CS_CarService/CarPlaceBase.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"

namespace Core {
class UpgradableStuff;
class OnStuffUpgradeBehavior;
}  // namespace Core
namespace Core::Income {
class IncomeHolder;
}
namespace Core::Interactions {
class ActorSlot;
}
namespace Core::Generation {
class String_WeightedGenerator;
}

namespace Core::CarService {

class CarServicePlace : public CarPlaceBase,
                        public virtual ::Core::Interactions::INeedInteraction,
                        public virtual ::Core::Interactions::INeedInteraction_Item {
 public:
  using Car = ::Core::TrafficSystem::Car;
  using ItemsCarrierTask = ::Core::Characters::Assistants::ItemsCarrierTask;
  using InteractionAssistantTask = ::Core::Interactions::INeedInteraction::InteractionAssistantTask;

  // One chain a car may be given: its id and its states in running order.
  struct InteractableChainPart {
    std::string chainID;
    std::vector<Engine::Ptr<CarServiceState>> serviceStates;
  };

  // Its current settings give the income per car; its upgrade events hold the bay.
  Engine::Ptr<::Core::UpgradableStuff> upgradableStuff;
  // The pile the bay pays into; may be absent.
  Engine::Ptr<::Core::Income::IncomeHolder> incomeHolder;
  // Where the driver waits during the service.
  Engine::Ptr<::Core::Interactions::ActorSlot> actorWaitSlot;
  Engine::Ptr<::Core::OnStuffUpgradeBehavior> onStuffUpgradeBehavior;
  Engine::Ptr<Engine::Transform> carParent;
  Engine::Ptr<::Core::Generation::String_WeightedGenerator> chain_WeightedGenerator;
  std::vector<InteractableChainPart> possibleChains;
  // The states still to run for the current car, in order.
  std::vector<Engine::Ptr<CarServiceState>> currentServiceStates;
  Engine::Ptr<CarServiceState> currentState;
  // The carry tasks the states have published and not yet completed.
  std::vector<ItemsCarrierTask> itemsCarrierTasks;
  bool isUpgradeProceed = false;
  Engine::RoutineHandle waitUpgradeCompleteRoutine;
  // The distinct states of all chains that ask for a worker or for items.
  std::vector<::Core::Interactions::INeedInteraction*> needInteractionBehaviors;
  std::vector<::Core::Interactions::INeedInteraction_Item*> needItemBehaviors;
  // The last worker a completed state recorded; forgotten after each payment.
  Engine::Ptr<::Core::Characters::IInteractableObject> lastInteractedObject;

  // INeedInteraction
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return onInteractionNeed_; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return onInteractionComplete_; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override;
  // Never set on the bay: assistants go to the point of the state that asked.
  Engine::Transform* AssistantPoint() const override { return nullptr; }
  // INeedInteraction_Item
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  // Pays the amount times the last worker's income multiplier into the pile.
  virtual void AddIncome(uint64_t income, const Engine::Vector3& spawnPosition);
  virtual void InvokeOnInteractionNeed(const InteractionAssistantTask& task);
  virtual void InvokeOnInteractionComplete(const InteractionAssistantTask& task);
  virtual void InvokeOnInteractionNeed_Item(const ItemsCarrierTask& task);
  virtual void InvokeOnInteractionComplete_Item(const ItemsCarrierTask& task);

  // Enters the first remaining state. Also called by the VIP side.
  void StartNewServicesState(Car* car);
  // Sends the driver to the wait slot. Also called by the VIP side.
  void MoveActorToWaitPoint(Car* car);
  // The driver walks back and gets in; the bay pays when `success`, then the car may leave.
  void CompleteService(Car* car, bool success);
  void SetLastInteractableObject(::Core::Characters::IInteractableObject* object);
  void ResetLastInteractableObject() { lastInteractedObject = nullptr; }

  // Whether a step (driver out, or payment) waits for an upgrade to end, also while disabled.
  bool IsWaitingForUpgrade() const { return static_cast<bool>(pendingStep_); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CarSlot_OnSlotReserved(::Core::TrafficSystem::CarSlot* slot, Car* car);
  void CarSlot_OnEnterToSlot(::Core::TrafficSystem::CarSlot* slot, Car* car);
  void CarSlot_OnExitFromSlot(::Core::TrafficSystem::CarSlot* slot, Car* car);
  void UpgradableStuff_OnUpgradeStart();
  void UpgradableStuff_OnUpgradeComplete(int level);
  void UpgradableStuff_OnStuffDisplayed(bool displayed);
  void State_OnStateComplete(CarServiceState* state, Car* car);
  void GenerateStates(Car* car);
  void LetDriverOut(Car* car);
  void LetDriverIn(Car* car, bool success);
  // Runs the step the first frame no upgrade runs (at once when none does).
  void WaitUpgradeComplete(std::function<void()> step);
  Engine::Routine WaitUpgradeCompleteRoutine();

  // The step the wait routine holds; kept over a disabling so that re-enabling resumes it.
  std::function<void()> pendingStep_;
  std::vector<Engine::Ptr<CarServiceState>> subscribedStates_;
  Engine::Ptr<::Core::TrafficSystem::CarSlot> subscribedSlot_;
  Engine::Ptr<::Core::UpgradableStuff> subscribedStuff_;
  bool listensForDisplay_ = false;
  Engine::Tweening::Tween levelTween_;
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
};

}  // namespace Core::CarService
