#pragma once
// Brings VIP visitors on a timer. Before a visitor comes it reserves one of its places; the
// visitor waits at its slot for the player, and once the offer is taken it walks to the reserved
// place, dropping its money. Unanswered, it walks away when its life runs out and the reservation
// is released. One visitor is out at a time.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/RvPlacements/IReservable.h"
#include "game/Core/RvPlacements/RvPlacementSpawnerBase.h"

namespace Core::Characters::Actors {
class Actor;
class VIPActorData;
class VIPActorWrapper;
}  // namespace Core::Characters::Actors
namespace Core::Interactable {
class DespawnPlace;
class InteractablePlace;
}  // namespace Core::Interactable
namespace Core::Interactions {
class ActorSlot;
}
namespace Core::Locations {
class ProgressManager;
}
namespace Infrastructure::Services {
class CameraController;
}

namespace Core::RvPlacements {

class VIPActorSpawner : public RvPlacementSpawnerBase {
 public:
  using Actor = ::Core::Characters::Actors::Actor;
  using VIPActorData = ::Core::Characters::Actors::VIPActorData;
  using VIPActorWrapper = ::Core::Characters::Actors::VIPActorWrapper;
  using InteractablePlace = ::Core::Interactable::InteractablePlace;
  static constexpr float kRetryDelay = 10.0f;

  // Declared for the controller; never raised.
  Engine::Event<const Reply&> OnSpawnAttempt;
  float lifeTime = 60.0f;
  int minActiveObjectivesCount = 3;
  float moneyDropDuration = 10.0f;
  float moneyValueMultiplier = 1.1f;
  uint64_t staticTotalIncomeValue = 0;
  std::vector<Engine::Ptr<VIPActorData>> actorsData;
  std::vector<Engine::Ptr<::IReservable>> reservablePlaces;
  Engine::Ptr<Engine::Transform> actorSpawnPoint;
  Engine::Ptr<::Core::Interactions::ActorSlot> actorWaitSlot;
  Engine::Ptr<::Core::Interactable::DespawnPlace> despawnPlace;
  bool isSpawned = false;
  bool isPresentProceed = false;
  Engine::Tweening::Tween lifeTween;
  Engine::RoutineHandle spawnRoutine;
  Engine::Ptr<::IReservable> currentReservablePlace;
  Engine::Ptr<VIPActorData> currentActorData;
  Engine::Ptr<VIPActorWrapper> actorWrapper;
  ::Core::Locations::ProgressManager* progressManager = nullptr;
  ::Infrastructure::Services::CameraController* cameraController = nullptr;

  void SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) override;
  void UnsubscribeOnSpawnAttempt(const Engine::Object* owner) override;
  void Init() override;

  void TrySpawn();
  bool IsEnoughActivePlaces() const;
  // In list order.
  std::vector<Engine::Ptr<::IReservable>> activeReservablePlaces() const;
  bool TryTakeFreePlace(Engine::Ptr<::IReservable>& place);
  void ReservePlace();
  void ReservablePlaces_OnSlotAvailable(InteractablePlace* place);
  void Spawn();
  Engine::Ptr<VIPActorData> GetRandomActorData() const;
  float GetCurrentMoneyAmountFromAreaCost() const;
  float GetCurrentMoneyAmountFromStaticValue() const { return static_cast<float>(staticTotalIncomeValue); }
  void PresentActor();
  Engine::Routine FocusOnActorRoutine();
  // Developer tool: every reservable place of the open scene that VIPs may choose.
  void GetAllReservablePlaces();
  void OnVipButtonClickCallback() { PresentActor(); }
  void ActivateActor(bool result);
  void RemoveActor();
  void Actor_OnDespawn(Actor* actor);
  // Whether the spawner waits for a slot report of its places.
  bool IsWaitingForSlot() const { return !slotReportPlaces_.empty(); }

 protected:
  void OnDisable() override;

 private:
  static Engine::Routine SpawnRoutine(Engine::Ptr<VIPActorSpawner> self, float delay);
  void StartSpawnRoutine(float delay);
  void ActorWaitSlot_OnArrived();
  Engine::Routine WaitAvailablePlaceState();
  // Sends the visitor to the slot `place` hands back, waiting frame by frame while it hands none.
  Engine::Routine WalkToFreeSlot(InteractablePlace* place, bool disableAgent);
  void StopWaitingForSlot();
  Actor* CurrentActor() const;

  // The places whose slot reports the spawner listens to, so it stops listening to exactly those.
  std::vector<Engine::Ptr<InteractablePlace>> slotReportPlaces_;
  Engine::RoutineHandle presentRoutine_;
  Engine::RoutineHandle placeRoutine_;
};

}  // namespace Core::RvPlacements
