#include "game/Core/Locations/CS_CarService/CarServicePlace.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/dotnet/Numeric.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Extensions/Extensions.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"

namespace Core::CarService {

using CarSlotType = ::Core::TrafficSystem::CarSlot;
using ::Core::Interactions::INeedInteraction;
using ::Core::Interactions::INeedInteraction_Item;

// ---- Lifetime and wiring ---------------------------------------------------------------------------

void CarServicePlace::Awake() {
  // A state listed in several chains is one state: it completes, and is counted, once.
  for (const auto& chain : possibleChains) {
    for (const auto& state : chain.serviceStates) {
      if (!state || std::find(subscribedStates_.begin(), subscribedStates_.end(), state) != subscribedStates_.end())
        continue;
      subscribedStates_.push_back(state);
    }
  }
  for (const auto& state : subscribedStates_) {
    state->OnStateComplete().Add(this, &CarServicePlace::State_OnStateComplete);
    if (auto* need = dynamic_cast<INeedInteraction*>(state.get())) {
      needInteractionBehaviors.push_back(need);
      need->OnInteractionNeed().Add(this, &CarServicePlace::InvokeOnInteractionNeed);
      need->OnInteractionComplete().Add(this, &CarServicePlace::InvokeOnInteractionComplete);
    }
    if (auto* needItem = dynamic_cast<INeedInteraction_Item*>(state.get())) {
      needItemBehaviors.push_back(needItem);
      needItem->OnInteractionNeed_Item().Add([this](ItemsCarrierTask task) {
        itemsCarrierTasks.push_back(task);
        InvokeOnInteractionNeed_Item(task);
      }, this);
      needItem->OnInteractionComplete_Item().Add([this](ItemsCarrierTask task) {
        auto it = std::find(itemsCarrierTasks.begin(), itemsCarrierTasks.end(), task);
        if (it != itemsCarrierTasks.end()) itemsCarrierTasks.erase(it);
        InvokeOnInteractionComplete_Item(task);
      }, this);
    }
  }
}

void CarServicePlace::OnDestroy() {
  levelTween_.Kill();
  pendingStep_ = nullptr;
  for (const auto& state : subscribedStates_) {
    if (!state) continue;
    state->OnStateComplete().Remove(this, &CarServicePlace::State_OnStateComplete);
    if (auto* need = dynamic_cast<INeedInteraction*>(state.get())) {
      need->OnInteractionNeed().Remove(this, &CarServicePlace::InvokeOnInteractionNeed);
      need->OnInteractionComplete().Remove(this, &CarServicePlace::InvokeOnInteractionComplete);
    }
    if (auto* needItem = dynamic_cast<INeedInteraction_Item*>(state.get())) {
      needItem->OnInteractionNeed_Item().RemoveAll(this);
      needItem->OnInteractionComplete_Item().RemoveAll(this);
    }
  }
  subscribedStates_.clear();
  needInteractionBehaviors.clear();
  needItemBehaviors.clear();
}

void CarServicePlace::OnEnable() {
  subscribedSlot_ = carSlot;
  if (auto* slot = subscribedSlot_.get()) {
    slot->OnEnterToSlot.Add(this, &CarServicePlace::CarSlot_OnEnterToSlot);
    slot->OnExitFromSlot.Add(this, &CarServicePlace::CarSlot_OnExitFromSlot);
    slot->OnSlotReserved.Add(this, &CarServicePlace::CarSlot_OnSlotReserved);
  }
  subscribedStuff_ = upgradableStuff;
  if (auto* stuff = subscribedStuff_.get()) {
    stuff->onUpgradeStart.Add(this, &CarServicePlace::UpgradableStuff_OnUpgradeStart);
    stuff->onUpgradeComplete.Add(this, &CarServicePlace::UpgradableStuff_OnUpgradeComplete);
    stuff->onStuffDisplayed.Add(this, &CarServicePlace::UpgradableStuff_OnStuffDisplayed);
    listensForDisplay_ = true;
    // Upgrade events missed while off: the equipment knows whether one still runs.
    isUpgradeProceed = stuff->IsUpgradeProceed();
  }
  // A car caught while the bay was off carries on: its driver gets out, or the bay pays.
  if (pendingStep_) WaitUpgradeComplete(std::move(pendingStep_));
}

void CarServicePlace::OnDisable() {
  if (auto* slot = subscribedSlot_.get()) {
    slot->OnEnterToSlot.Remove(this, &CarServicePlace::CarSlot_OnEnterToSlot);
    slot->OnExitFromSlot.Remove(this, &CarServicePlace::CarSlot_OnExitFromSlot);
    slot->OnSlotReserved.Remove(this, &CarServicePlace::CarSlot_OnSlotReserved);
  }
  subscribedSlot_ = nullptr;
  if (auto* stuff = subscribedStuff_.get()) {
    stuff->onUpgradeStart.Remove(this, &CarServicePlace::UpgradableStuff_OnUpgradeStart);
    stuff->onUpgradeComplete.Remove(this, &CarServicePlace::UpgradableStuff_OnUpgradeComplete);
    if (listensForDisplay_) stuff->onStuffDisplayed.Remove(this, &CarServicePlace::UpgradableStuff_OnStuffDisplayed);
  }
  subscribedStuff_ = nullptr;
  listensForDisplay_ = false;
  // The pending step stays in pendingStep_ for the next enabling.
  StopCoroutine(waitUpgradeCompleteRoutine);
  waitUpgradeCompleteRoutine = {};
}

void CarServicePlace::UpgradableStuff_OnUpgradeStart() { isUpgradeProceed = true; }

void CarServicePlace::UpgradableStuff_OnUpgradeComplete(int /*level*/) { isUpgradeProceed = false; }

void CarServicePlace::UpgradableStuff_OnStuffDisplayed(bool displayed) {
  if (!displayed) return;
  if (auto* stuff = subscribedStuff_.get()) stuff->onStuffDisplayed.Remove(this, &CarServicePlace::UpgradableStuff_OnStuffDisplayed);
  listensForDisplay_ = false;
  InvokeOnSlotAvailable();
}

// ---- A car's cycle ---------------------------------------------------------------------------------

void CarServicePlace::CarSlot_OnSlotReserved(CarSlotType* /*slot*/, Car* car) { GenerateStates(car); }

void CarServicePlace::GenerateStates(Car* car) {
  currentServiceStates.clear();
  // A new car has entered no state yet: the last car's state is no longer current.
  currentState = nullptr;
  if (possibleChains.empty()) return;
  std::string id;
  if (chain_WeightedGenerator) id = chain_WeightedGenerator->GetGeneratedValue();
  const InteractableChainPart* chosen = nullptr;
  for (const auto& chain : possibleChains) {
    if (chain.chainID == id) {
      chosen = &chain;
      break;
    }
  }
  if (!chosen) {
    Engine::Log::Info("Something went wrong with states generation for " + gameObject()->name(), gameObject());
    chosen = &possibleChains[::Extensions::GetRandomIndex(possibleChains)];
  }
  currentServiceStates = chosen->serviceStates;
  // A copy: a state's Setup must not see the list change under it.
  const auto states = currentServiceStates;
  for (const auto& state : states) {
    if (state) state->Setup(car);
  }
}

void CarServicePlace::CarSlot_OnEnterToSlot(CarSlotType* /*slot*/, Car* car) {
  if (!car) return;
  Engine::Transform* body = car->transform();
  if (carParent) body->SetParent(carParent.get(), true);
  const Engine::Vector3 angles = body->eulerAngles();
  levelTween_.Kill();
  Engine::Ptr<CarServicePlace> self = this;
  Engine::Ptr<Car> parked = car;
  levelTween_ = Engine::Tweening::DORotate(*body, Engine::Vector3(0.0f, angles.y, 0.0f), 0.1f)
                    .SetEase(Engine::Tweening::Ease::Linear)
                    .OnComplete([self, parked] {
                      if (self && parked) self->WaitUpgradeComplete([self, parked] {
                        if (self && parked) self->LetDriverOut(parked.get());
                      });
                    })
                    .SetLink(*this);
  if (onStuffUpgradeBehavior) onStuffUpgradeBehavior->Setup(body, {}, {});
}

void CarServicePlace::LetDriverOut(Car* car) {
  ::Core::Characters::Actors::Actor* driver = car->Actor();
  if (!driver) return;
  Engine::Ptr<CarServicePlace> self = this;
  Engine::Ptr<Car> parked = car;
  driver->ExitCar([self, parked] {
    if (!self || !parked) return;
    self->InvokeOnServiceStart();
    // A reserved bay leaves the states and the walk to the party that reserved it.
    if (self->IsReserved()) return;
    self->StartNewServicesState(parked.get());
    self->MoveActorToWaitPoint(parked.get());
  });
}

void CarServicePlace::StartNewServicesState(Car* car) {
  if (currentServiceStates.empty()) return;
  currentState = currentServiceStates.front();
  if (currentState) currentState->EnterState(car);
}

void CarServicePlace::MoveActorToWaitPoint(Car* car) {
  ::Core::Characters::Actors::Actor* driver = car ? car->Actor() : nullptr;
  if (!driver || !driver->TaskManager()) return;
  driver->TaskManager()->SetDestinationTask(actorWaitSlot.get(), false, nullptr);
}

void CarServicePlace::State_OnStateComplete(CarServiceState* state, Car* car) {
  if (!state) return;
  if (auto* worker = state->LastInteractedObject()) lastInteractedObject = worker;
  auto it = std::find(currentServiceStates.begin(), currentServiceStates.end(), Engine::Ptr<CarServiceState>(state));
  if (it != currentServiceStates.end()) currentServiceStates.erase(it);
  if (currentServiceStates.empty()) CompleteService(car, true);
  else StartNewServicesState(car);
}

void CarServicePlace::CompleteService(Car* car, bool success) {
  Engine::Ptr<CarServicePlace> self = this;
  Engine::Ptr<Car> parked = car;
  WaitUpgradeComplete([self, parked, success] {
    if (self && parked) self->LetDriverIn(parked.get(), success);
  });
}

void CarServicePlace::LetDriverIn(Car* car, bool success) {
  ::Core::Characters::Actors::Actor* driver = car->Actor();
  if (!driver) return;
  Engine::Ptr<CarServicePlace> self = this;
  Engine::Ptr<Car> parked = car;
  Engine::Ptr<::Core::Characters::Actors::Actor> walker = driver;
  driver->MoveToCar(car, [self, parked, walker, success] {
    if (!self || !parked || !walker) return;
    walker->EnterCar([self, walker, success] {
      if (!self) return;
      if (success && self->upgradableStuff) {
        const auto* settings = self->upgradableStuff->CurrentSettings();
        Engine::Vector3 at = walker ? walker->transform()->position() : self->transform()->position();
        at.y = 1.0f;
        self->AddIncome(settings ? settings->income : 0u, at);
      }
      // The car stays parented under the bay until it backs out.
      self->InvokeOnServiceComplete();
    });
  });
}

void CarServicePlace::CarSlot_OnExitFromSlot(CarSlotType* /*slot*/, Car* /*car*/) { InvokeOnSlotAvailable(); }

// ---- Waiting for an upgrade ------------------------------------------------------------------------

void CarServicePlace::WaitUpgradeComplete(std::function<void()> step) {
  StopCoroutine(waitUpgradeCompleteRoutine);
  pendingStep_ = std::move(step);
  // Off, the step waits for the next enabling.
  if (!isActiveAndEnabled()) return;
  Engine::RoutineHandle handle = StartCoroutine(WaitUpgradeCompleteRoutine());
  if (handle.IsRunning()) waitUpgradeCompleteRoutine = handle;
}

Engine::Routine CarServicePlace::WaitUpgradeCompleteRoutine() {
  while (isUpgradeProceed) co_await Engine::NextFrame{};
  std::function<void()> step = std::move(pendingStep_);
  pendingStep_ = nullptr;
  if (step) step();
}

// ---- Paying ----------------------------------------------------------------------------------------

void CarServicePlace::AddIncome(uint64_t income, const Engine::Vector3& spawnPosition) {
  if (auto* pile = incomeHolder.get()) {
    float multiplier = 1.0f;
    auto* owner = dynamic_cast<::Core::Characters::IStatsOwner*>(lastInteractedObject.get());
    ::Core::Characters::IIncomeMultiplierStatValue* stat = nullptr;
    if (owner && owner->TryGetStats(stat)) multiplier = stat->IncomeMultiplier();
    const float paid = static_cast<float>(income) * multiplier;
    // A negative or NaN product pays nothing and one beyond the range the most, never wraps.
    pile->AddIncome(Engine::Numeric::TruncateToUInt64(paid), spawnPosition, -1);
  }
  lastInteractedObject = nullptr;
}

void CarServicePlace::SetLastInteractableObject(::Core::Characters::IInteractableObject* object) {
  if (object) lastInteractedObject = object;
}

// ---- Assistants ------------------------------------------------------------------------------------

bool CarServicePlace::TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) {
  tasks.clear();
  std::vector<InteractionAssistantTask> part;
  for (auto* need : needInteractionBehaviors) {
    if (need->TryGetNeedInteractionPlaces(part)) tasks.insert(tasks.end(), part.begin(), part.end());
  }
  return !tasks.empty();
}

bool CarServicePlace::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks.clear();
  std::vector<ItemsCarrierTask> part;
  for (auto* need : needItemBehaviors) {
    if (need->TryGetNeedItem(part)) tasks.insert(tasks.end(), part.begin(), part.end());
  }
  return !tasks.empty();
}

void CarServicePlace::InvokeOnInteractionNeed(const InteractionAssistantTask& task) { onInteractionNeed_.Invoke(task); }

void CarServicePlace::InvokeOnInteractionComplete(const InteractionAssistantTask& task) {
  onInteractionComplete_.Invoke(task);
}

void CarServicePlace::InvokeOnInteractionNeed_Item(const ItemsCarrierTask& task) { onInteractionNeed_Item_.Invoke(task); }

void CarServicePlace::InvokeOnInteractionComplete_Item(const ItemsCarrierTask& task) {
  onInteractionComplete_Item_.Invoke(task);
}

}  // namespace Core::CarService
