/*
 * Runs one VIP visit at a time as a chain of callbacks. TrySpawn claims a place and parks
 * nextSpawnTime at kOut, Spawn builds driver and car and hands the car to a car spawner, and the
 * variant's listener later calls InitVIP, which puts up the offer and starts its timer.
 * ActivateVIP or RemoveSpawnedVIP then ends the offer, and the driver's despawn makes
 * nextSpawnTime finite again. Places(), Current() and the other virtual hooks keep this code free
 * of any one business.
 */
#include "game/Core/RvPlacements/VIPCarsSpawnerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/VIP/VIPActorData.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/CS_CarService/CarSpawner.h"
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Core/Locations/GS_GasStation/GasStationCarsSpawner.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/RvPlacements/VIPOffer.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::RvPlacements {

using ::Core::UI::Providers::VIPActorOfferUIProvider;

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) {
  OnSpawnAttempt.Add(std::move(handler), owner);
}

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::UnsubscribeOnSpawnAttempt(const Engine::Object* owner) {
  OnSpawnAttempt.RemoveAll(owner);
}

// Sets the earliest spawn and rebuilds the variant's list before listening to it. With the time at
// 100 and startAfterTime at 30, free-place reports before 130 are turned away.
template <class P, class S>
void VIPCarsSpawnerBase<P, S>::Init() {
  using ::Infrastructure::Services::CameraController;
  using ::Infrastructure::Services::Service;
  progressManager = ::Core::Locations::ProgressManager::Current();
  cameraController = Service::Has<CameraController>() ? Service::Get<CameraController>() : nullptr;
  nextSpawnTime = Engine::Time::time() + startAfterTime;
  Places().clear();
  // Accept gives null for an empty slot as well as for another kind of place, so no null enters
  // the list.
  for (const auto& reservable : reservablePlaces)
    if (P* place = Accept(reservable.get())) Places().emplace_back(place);
  Subscribe();
}

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::Subscribe() {
  for (const auto& place : Places())
    if (place) ListenReady(*place, true);
}

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::Unsubscribe() {
  for (const auto& place : Places())
    if (place) ListenReady(*place, false);
}

template <class P, class S>
std::vector<Engine::Ptr<::IReservable>> VIPCarsSpawnerBase<P, S>::ActiveReservablePlaces() const {
  std::vector<Engine::Ptr<::IReservable>> active;
  for (const auto& place : reservablePlaces)
    if (place && place->IsActive()) active.push_back(place);
  return active;
}

// Counts the active entries of reservablePlaces, including those Accept left out of Places(). With
// a minimum of 3, two active places of the variant's kind and one active place of another kind are
// enough.
template <class P, class S>
bool VIPCarsSpawnerBase<P, S>::IsEnoughActivePlace() const {
  return static_cast<int>(ActiveReservablePlaces().size()) >= minActivePlaceCount;
}

template <class P, class S>
bool VIPCarsSpawnerBase<P, S>::IsOnCooldown() const {
  return Engine::Time::time() < nextSpawnTime;
}

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::SetSpawnCooldown(float seconds) {
  nextSpawnTime = Engine::Time::time() + seconds;
}

// A report that fails a check is dropped, not queued; the place has to report again. Current() is
// set first because the later steps read it, and kOut shuts the gate before Spawn so that another
// place reporting meanwhile is refused.
template <class P, class S>
void VIPCarsSpawnerBase<P, S>::TrySpawn(P* place) {
  if (!place || IsOnCooldown() || !IsEnoughActivePlace()) return;
  Current() = Engine::Ptr<P>(place);
  nextSpawnTime = kOut;
  ReservePlace(place);
  Spawn();
}

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::ReservePlace(P* place) {
  if (place) place->SetReserved();
}

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::UnreservePlace(P* place) {
  if (place) place->SetNotReserved();
}

// An empty list gives a null pointer, which Spawn turns into its failure path. The upper bound is
// size(), one past the last index.
template <class P, class S>
Engine::Ptr<typename VIPCarsSpawnerBase<P, S>::VIPActorData> VIPCarsSpawnerBase<P, S>::GetRandomActorData() const {
  if (actorsData.empty()) return {};
  return actorsData[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(actorsData.size())))];
}

template <class P, class S>
float VIPCarsSpawnerBase<P, S>::GetCurrentMoneyAmountFromAreaCost() const {
  return VIPOffer::AreaCostMoney(progressManager, moneyValueMultiplier);
}

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::Spawn() {
  actorData = GetRandomActorData();
  // A null here passes down the chain: no data means no wrapper, then no actor, then no car, so
  // the single test of car below covers every failure.
  actorWrapper = actorData ? Engine::Pool::Spawn<VIPActorWrapper>(actorData->vipActorPrefab, Engine::Vector3(0.0f), Engine::Quaternion())
                           : Engine::Ptr<VIPActorWrapper>();
  actor = Engine::Ptr<Actor>(actorWrapper ? actorWrapper->Actor() : nullptr);
  if (actorWrapper) actorWrapper->Deactivate();
  car = carFactory && actor ? carFactory->Spawn(carTemplate, actor.get()) : Engine::Ptr<Car>();
  if (!car) {
    Engine::Log::Error("<color=red>Something went wrong.. The VIP car spawner " + gameObject()->name() +
                           " has no VIP or no car to send; no VIP car comes.</color>",
                       this);
    // The despawn listener is not attached yet, so this branch has to undo the reservation and set
    // the cooldown itself. Otherwise nextSpawnTime would stay at kOut and TrySpawn would refuse
    // every later report.
    if (actorWrapper) Engine::Pool::Despawn(actorWrapper.get());
    actorWrapper = {};
    actor = {};
    UnreservePlace(Current().get());
    SetSpawnCooldown(spawnCooldown);
    return;
  }
  actor->OnDespawn.Add(this, &VIPCarsSpawnerBase::CurrentActor_OnDespawn);
  // Listening starts before the car is handed over, so a report raised during SendCar is not
  // missed.
  WaitForDriverOut();
  // Only the first spawner that serves the place is asked. If it refuses, the loop ends and the
  // car is given up, even if a later spawner lists the same place.
  for (const auto& spawner : carSpawners)
    if (spawner && Serves(*spawner, Current().get())) {
      if (SendCar(*spawner, car.get(), Current().get())) return;
      break;
    }
  GiveUpCar();
}

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::GiveUpCar() {
  Engine::Log::Error("<color=red>Something went wrong.. No car spawner of " + gameObject()->name() + " took the VIP car to " +
                         (Current() ? Current()->gameObject()->name() : std::string("its place")) + "; the place is released.</color>",
                     this);
  UnreservePlace(Current().get());
  // The driver goes back with the car; its despawn starts the cooldown as any VIP's does.
  Engine::Ptr<Car> sent = car;
  // The member is cleared before the despawn, so callbacks run by it find no current car; the
  // local copy still reaches it.
  car = {};
  if (sent) sent->Despawn();
  // If the driver's despawn has already set the cooldown, nextSpawnTime is no longer kOut and is
  // left alone; if not, it is set here so the gate cannot stay shut.
  if (nextSpawnTime == kOut) SetSpawnCooldown(spawnCooldown);
}

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::InitVIP() {
  if (!actorWrapper || !actor) return;
  if (actor->Mover()) actor->Mover()->DisableNavMeshAgent();
  actorWrapper->Init(VIPOffer::TotalMoney(staticTotalIncomeValue, progressManager, moneyValueMultiplier), moneyDropDuration);
  // The callbacks can run long after this call, so each tests self before using the spawner.
  Engine::Ptr<VIPCarsSpawnerBase> self(this);
  VIPActorOfferUIProvider::Init([self] { if (self) self->OnVipButtonClickCallback(); },
                                [self](bool result) { if (self) self->ActivateVIP(result); }, lifeTime,
                                actorData ? actorData->sprite : nullptr);
  VIPActorOfferUIProvider::ShowButton();
  // A timer left from an earlier offer would otherwise expire this one early.
  lifeTween.Kill();
  lifeTween = Engine::Tweening::DOVirtual::DelayedCall(lifeTime, [self] {
    if (self) self->RemoveSpawnedVIP();
  });
  PresentActor();
}

// Runs when the offer appears and again on a press of the offer button. A press while the camera
// is still presenting does nothing, since isPresentProceed is true until the routine ends.
template <class P, class S>
void VIPCarsSpawnerBase<P, S>::PresentActor() {
  if (isPresentProceed || !car) return;
  StartCoroutine(FocusOnActorRoutine());
}

template <class P, class S>
Engine::Routine VIPCarsSpawnerBase<P, S>::FocusOnActorRoutine() {
  // The car's position is read once, when the routine is created; the camera does not follow a car
  // that moves later.
  return VIPOffer::Present(cameraController, car ? car->transform()->position() : Engine::Vector3(0.0f), actor, true,
                           isPresentProceed);
}

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::GetAllReservablePlaces() {
  reservablePlaces = VIPOffer::SceneReservablePlaces(false);
}

// Detaches itself first, because a pooled actor can be used for another visit and would then
// report here twice. The cooldown counts from the despawn: at time 200 with spawnCooldown 60, the
// next car may come from 260.
template <class P, class S>
void VIPCarsSpawnerBase<P, S>::CurrentActor_OnDespawn(Actor* despawned) {
  if (despawned) despawned->OnDespawn.Remove(this, &VIPCarsSpawnerBase::CurrentActor_OnDespawn);
  SetSpawnCooldown(spawnCooldown);
}

template <class P, class S>
void VIPCarsSpawnerBase<P, S>::OnDisable() {
  lifeTween.Kill();
  Unsubscribe();
  VIPActorOfferUIProvider::HideAll();
}

// The member bodies live in this source file, so other files can link only to the pairs
// instantiated here. A new variant with other types needs its own line.
template class VIPCarsSpawnerBase<::Core::Interactable::GasStation, ::Core::Interactable::GasStationCarsSpawner>;
template class VIPCarsSpawnerBase<::Core::CarService::CarPlaceBase, ::Core::CarService::CarSpawner>;

}  // namespace Core::RvPlacements
