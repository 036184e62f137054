#pragma once
// What the two VIP car spawners share: when a place of theirs reports that it is free to reserve,
// they reserve it and send a car with a VIP driver there; once the driver is out the VIP offer is
// up for its life. One VIP car is out at a time; the next may come `spawnCooldown` after the
// previous driver has despawned. A variant says which places it serves, how its car spawners send
// the car, and what success and expiry do at its business.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/RvPlacements/IReservable.h"
#include "game/Core/RvPlacements/RvPlacementSpawnerBase.h"

namespace Core::Characters::Actors {
class Actor;
class VIPActorData;
class VIPActorWrapper;
}  // namespace Core::Characters::Actors
namespace Core::Locations {
class ProgressManager;
}
namespace Core::TrafficSystem {
class Car;
class CarFactory;
}  // namespace Core::TrafficSystem
namespace Infrastructure::Services {
class CameraController;
}

namespace Core::RvPlacements {

template <class Place, class CarSpawnerT>
class VIPCarsSpawnerBase : public RvPlacementSpawnerBase {
 public:
  using Actor = ::Core::Characters::Actors::Actor;
  using Car = ::Core::TrafficSystem::Car;
  using VIPActorData = ::Core::Characters::Actors::VIPActorData;
  using VIPActorWrapper = ::Core::Characters::Actors::VIPActorWrapper;

  // Declared for the controller; never raised.
  Engine::Event<const Reply&> OnSpawnAttempt;
  std::vector<Engine::Ptr<::IReservable>> reservablePlaces;
  Engine::Ptr<::Core::TrafficSystem::CarFactory> carFactory;
  std::vector<Engine::Ptr<CarSpawnerT>> carSpawners;
  float lifeTime = 60.0f;
  int minActivePlaceCount = 3;
  Engine::Template carTemplate;
  std::vector<Engine::Ptr<VIPActorData>> actorsData;
  float moneyDropDuration = 10.0f;
  float moneyValueMultiplier = 1.2f;
  uint64_t staticTotalIncomeValue = 0;
  Engine::Ptr<VIPActorData> actorData;
  Engine::Ptr<VIPActorWrapper> actorWrapper;
  Engine::Ptr<Actor> actor;
  Engine::Ptr<Car> car;
  ::Core::Locations::ProgressManager* progressManager = nullptr;
  ::Infrastructure::Services::CameraController* cameraController = nullptr;
  Engine::Tweening::Tween lifeTween;
  float nextSpawnTime = 0.0f;
  bool isPresentProceed = false;

  void SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) override;
  void UnsubscribeOnSpawnAttempt(const Engine::Object* owner) override;
  void Init() override;

  void Subscribe();
  void Unsubscribe();
  void TrySpawn(Place* place);
  void ReservePlace(Place* place);
  void UnreservePlace(Place* place);
  void Spawn();
  void InitVIP();
  void PresentActor();
  Engine::Routine FocusOnActorRoutine();
  // Developer tool: every reservable place of the open scene.
  void GetAllReservablePlaces();
  void OnVipButtonClickCallback() { PresentActor(); }
  virtual void ActivateVIP(bool result) = 0;
  virtual void RemoveSpawnedVIP() = 0;
  void CurrentActor_OnDespawn(Actor* despawned);
  std::vector<Engine::Ptr<::IReservable>> ActiveReservablePlaces() const;
  bool IsEnoughActivePlace() const;
  bool IsOnCooldown() const;
  void SetSpawnCooldown(float seconds);
  Engine::Ptr<VIPActorData> GetRandomActorData() const;
  float GetCurrentMoneyAmountFromAreaCost() const;
  float GetCurrentMoneyAmountFromStaticValue() const { return static_cast<float>(staticTotalIncomeValue); }

 protected:
  static constexpr float kOut = std::numeric_limits<float>::max();

  // The variant's list of places and its reserved one.
  virtual std::vector<Engine::Ptr<Place>>& Places() = 0;
  virtual Engine::Ptr<Place>& Current() = 0;
  // Attaches (or detaches) the variant's handler of the place's free-to-reserve report.
  virtual void ListenReady(Place& place, bool listen) = 0;
  // Whether a listed place is one of the variant's kind.
  virtual Place* Accept(::IReservable* reservable) const { return dynamic_cast<Place*>(reservable); }
  // Listens for the driver getting out at the reserved place.
  virtual void WaitForDriverOut() = 0;
  virtual bool Serves(const CarSpawnerT& spawner, const Place* place) const = 0;
  virtual bool SendCar(CarSpawnerT& spawner, Car* sent, Place* place) = 0;
  void OnDisable() override;

 private:
  // No spawner took the car: the place is released and the car goes back with its driver.
  void GiveUpCar();
};

}  // namespace Core::RvPlacements
