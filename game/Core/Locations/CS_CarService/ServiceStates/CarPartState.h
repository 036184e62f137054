#pragma once
// What the states that fit, take out or change a car's parts share: the car being served, its
// parts looked up by item kind, the message for a car that lacks one, and the completion a delay
// after the exit. The states with carry tasks keep them in a list and raise each need and each
// completion with the task.
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/Interactions/ItemNeedEvents.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"

namespace Core::UI {
class ProgressBar;
}

namespace Core::TrafficSystem {
class CarBase;
class CarPart;
}

namespace Core::CarService {

class CarPartState : public CarServiceState {
 public:
  using CarPart = ::Core::TrafficSystem::CarPart;
  using Item = ::Core::InteractableItems::Items::Item;
  using ItemHolderBase = ::Core::InteractableItems::ItemHolderBase;

  StateEvent onStateStart;
  StateEvent onStateComplete;
  float delayToCompleteEvent = 2.0f;
  Engine::Ptr<Car> currentCar;

  StateEvent& OnStateStart() override { return onStateStart; }
  StateEvent& OnStateComplete() override { return onStateComplete; }

  // The car's first part of that kind, or none.
  static CarPart* PartOf(Car* car, ::ItemType kind);
  // Every part of that kind, in the assembly's order.
  static std::vector<CarPart*> PartsOf(Car* car, ::ItemType kind);
  // "Car hasn't <what>", with the car as context.
  static void LogMissingPart(Car* car, const std::string& what);
  // The point on the floor under a position.
  static Engine::Vector3 Ground(Engine::Vector3 at) {
    at.y = 0.0f;
    return at;
  }
  // The bar emptied and shown, when there is one.
  static void ShowEmptyBar(::Core::UI::ProgressBar* bar);
  // The holder at `holderAt` and its first slot at `slotAt`.
  static void PlaceHolder(::Core::InteractableItems::ItemHolderBase& holder, const Engine::Vector3& holderAt,
                          const Engine::Vector3& slotAt);
  // Takes the item out of its holder and sends it back to its pool, with its effect when asked.
  static void DespawnItem(ItemHolderBase* holder, Item* item, bool withVfx);

 protected:
  // OnStateComplete a delay after the exit, on game time; a destroyed state raises nothing.
  void CompleteAfterDelay(Car* car);
  // Listens to the car's return to its pool, once per car.
  void ListenToDespawn(Car* car);
  void StopListeningToDespawn();
  virtual void Car_OnDespawn(Car* /*car*/) {}
  void OnDestroy() override { StopListeningToDespawn(); }

 private:
  void OnCarDespawn(::Core::TrafficSystem::CarBase* car);

  Engine::Tweening::Tween completeCall_;
  Engine::Ptr<Car> despawnSource_;
};

// A part state that asks assistants to carry items through tasks it keeps in a list.
class CarPartTaskState : public CarPartState, public ::Core::Interactions::ItemNeedEvents {
 public:
  using ItemsCarrierTask = ::Core::Characters::Assistants::ItemsCarrierTask;

  std::vector<ItemsCarrierTask> itemsCarrierTasks;

  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;

 protected:
  // A task (this state, holder, kind) appended and raised.
  void PublishTask(ItemHolderBase* holder, ::ItemType kind);
  // The last task taken off the list and raised; nothing when there is none. `raiseFirst` raises
  // before taking it off, so listeners still see it listed.
  void CompleteLastTask(bool raiseFirst = false);
};

// A task state whose assistants stand at an authored point.
class CarPartPointTaskState : public CarPartTaskState {
 public:
  Engine::Ptr<Engine::Transform> assistantPoint;

  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
};

}  // namespace Core::CarService
