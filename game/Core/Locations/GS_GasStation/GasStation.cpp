/*
 * Carries one car's visit through a chain of events. The slot's enter event lends the car's seats
 * to the pump as its actorsHolder and opens the service; completing it lets the driver out,
 * MoveActorToNextPlace sends him ahead and listens on those seats, and his return leads through
 * EnterCar to OnServiceComplete. The slot's exit event ends the loan and, unless the pump is
 * reserved, schedules the delayed announcement that makes IsEmpty true again. The flags and
 * waitingDriver link these steps, and delayed callbacks test their Engine::Ptr copies before use.
 */
#include "game/Core/Locations/GS_GasStation/GasStation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable {

using namespace Engine::Tweening;
// The pump's CarSlot() hides the type inside its members.
using CarSlotType = ::Core::TrafficSystem::CarSlot;

namespace {

GasStation::InteractionAssistantTask TaskOf(GasStation* pump) {
  return GasStation::InteractionAssistantTask(Engine::Ptr<Interactions::INeedInteraction>(pump));
}

}  // namespace

void GasStation::OnValidate() {
  InteractablePlace::OnValidate();
  // The true argument includes inactive children, so a slot whose object is still switched off is
  // found too; IsActive then reports whether it is on.
  if (!carSlot) carSlot = GetComponentInChildren<CarSlotType>(true);
}

void GasStation::Awake() {
  if (!carSlot) carSlot = GetComponentInChildren<CarSlotType>(true);
}

void GasStation::OnDestroy() {
  availabilityCall.Kill();
  shakeTween.Kill();
  StopListeningForDriver();
  // The wait on the pump in front is made outside Subscribe, so Unsubscribe does not cover it and
  // it is removed here.
  if (auto* station = waitedStation.get()) station->OnAvailable.Remove(this, &GasStation::BlockingStation_OnAvailable);
  waitedStation = nullptr;
}

bool GasStation::IsActive() const {
  return carSlot && carSlot->gameObject()->activeInHierarchy();
}

// ---- Subscriptions ---------------------------------------------------------------------------------

void GasStation::Subscribe() {
  // Only a pump that has not opened waits for its display. isOpened stays true through a later
  // Unsubscribe and Subscribe, so the opening announcement is not made twice.
  if (!isOpened) {
    subscribedStuff = upgradableStuff;
    if (auto* stuff = subscribedStuff.get()) stuff->onStuffDisplayed.Add(this, &GasStation::UpgradableStuff_OnStuffDisplayed);
  }
  subscribedArea = interactableArea;
  if (auto* area = subscribedArea.get()) {
    area->OnEnterArea.Add(this, &GasStation::InteractableArea_OnEnterArea);
    area->OnExitArea.Add(this, &GasStation::InteractableArea_OnExitArea);
  }
  subscribedSlot = carSlot;
  if (auto* slot = subscribedSlot.get()) {
    slot->OnEnterToSlot.Add(this, &GasStation::CarSlot_OnEnterToSlot);
    slot->OnExitFromSlot.Add(this, &GasStation::CarSlot_OnExitFromSlot);
  }
  // So that a driver who found no room ahead walks on once a next place has some.
  SubscribeNextPlaces();
}

void GasStation::Unsubscribe() {
  if (auto* stuff = subscribedStuff.get()) stuff->onStuffDisplayed.Remove(this, &GasStation::UpgradableStuff_OnStuffDisplayed);
  subscribedStuff = nullptr;
  if (auto* area = subscribedArea.get()) {
    area->OnEnterArea.Remove(this, &GasStation::InteractableArea_OnEnterArea);
    area->OnExitArea.Remove(this, &GasStation::InteractableArea_OnExitArea);
  }
  subscribedArea = nullptr;
  if (auto* slot = subscribedSlot.get()) {
    slot->OnEnterToSlot.Remove(this, &GasStation::CarSlot_OnEnterToSlot);
    slot->OnExitFromSlot.Remove(this, &GasStation::CarSlot_OnExitFromSlot);
  }
  subscribedSlot = nullptr;
  UnsubscribeNextPlaces();
}

void GasStation::UpgradableStuff_OnStuffDisplayed(bool displayed) {
  if (!displayed) return;
  // One display is enough: the handler removes itself, so showing the stuff again does not
  // announce the pump again.
  if (auto* stuff = subscribedStuff.get()) stuff->onStuffDisplayed.Remove(this, &GasStation::UpgradableStuff_OnStuffDisplayed);
  subscribedStuff = nullptr;
  isOpened = true;
  InvokeOnSlotAvailable();
}

// ---- Availability ----------------------------------------------------------------------------------

void GasStation::InvokeOnSlotAvailable() {
  // Killing the pending call leaves at most one announcement under way: with initDelay 3, a second
  // request after 2 seconds announces once at 5, not at 3 and 5.
  availabilityCall.Kill();
  Engine::Ptr<GasStation> self = this;
  availabilityCall = DOVirtual::DelayedCall(initDelay, [self] {
                       GasStation* pump = self.get();
                       if (!pump) return;
                       // Taken again meanwhile (a fill or a VIP car): nothing to announce.
                       if (pump->carSlot && !pump->carSlot->IsEmpty()) return;
                       // Set before the events so that listeners asking IsEmpty get true.
                       // OnAvailable is raised even if a listener of OnReadyToReserve has just
                       // reserved the pump: the cars spawner then skips it, but a pump behind that
                       // waits for this one is still released.
                       pump->isEmpty = true;
                       pump->OnReadyToReserve.Invoke(pump);
                       pump->OnAvailable.Invoke(pump);
                     }).SetLink(*this);
}

void GasStation::SetReserved() {
  isReserved = true;
  onReserved_.Invoke();
}

void GasStation::SetNotReserved() {
  isReserved = false;
  onNotReserved_.Invoke();
}

// ---- A car at the pump -----------------------------------------------------------------------------

void GasStation::CarSlot_OnEnterToSlot(CarSlotType* /*slot*/, Car* car) {
  // Cleared before the event, so a listener that calls TryGetNeedInteractionPlaces straight away
  // gets this pump's task.
  isInteractionComplete = false;
  onInteractionNeed_.Invoke(TaskOf(this));
  if (progressBar) progressBar->Show();
  isEmpty = false;
  if (car && car->ActorsHolder()) {
    // The pump's own holder is saved only on the first loan. Saving it again while a car's seats
    // are lent would record those seats as the pump's own.
    if (!holderLent) ownHolder = actorsHolder;
    holderLent = true;
    actorsHolder = car->ActorsHolder();
    const auto& seats = actorsHolder->Slots();
    // The front seat is tied to the driver: GasStationRegistry::IncomeFor recognises his pump by
    // the actor on it.
    if (!seats.empty() && seats.front()) seats.front()->Reserve(car->Actor());
  }
  // A worker already standing in the area raises no new enter event, so the service is started
  // from here.
  if (IsWorkerInArea()) StartInteraction();
}

void GasStation::CarSlot_OnExitFromSlot(CarSlotType* /*slot*/, Car* /*car*/) {
  StopListeningForDriver();
  waitingDriver = nullptr;
  // The car's seats go with the car: a later lookup must not find its next driver here.
  if (holderLent) actorsHolder = ownHolder;
  holderLent = false;
  ownHolder = nullptr;
  // A reserved pump stays silent, so no regular car is asked for and IsEmpty stays false.
  if (!isReserved) InvokeOnSlotAvailable();
}

bool GasStation::IsInteractionAvailable() { return !interactionProceed && !isInteractionComplete; }

void GasStation::CompleteInteraction() {
  // Both flags change before the event, so listeners see the service as done and no task is
  // offered for it any more.
  interactionProceed = false;
  isInteractionComplete = true;
  onInteractionComplete_.Invoke(TaskOf(this));
  if (progressBar) {
    progressBar->StopBounce();
    progressBar->Hide(true);
  }
  PlayCompleteAnimation();
  Car* car = carSlot ? carSlot->GetCar() : nullptr;
  Actor* driver = car ? car->Actor() : nullptr;
  if (!driver) return;
  if (!driver->CurrentCar) {
    Engine::Log::Error("Something went wrong.. Actor current car is null is gas station " + gameObject()->name() + ".",
                       gameObject());
    driver->CurrentCar = car;
  }
  Engine::Ptr<GasStation> self = this;
  Engine::Ptr<Actor> out = driver;
  driver->ExitCar([self, out] {
    // The reservation is tested when the driver is out, not when he starts getting out, as it may
    // change in between.
    if (self && out && !self->isReserved) self->MoveActorToNextPlace(out.get());
  });
}

void GasStation::PlayCompleteAnimation() {
  if (animator) animator->SetTrigger(animTrigger);
  if (!gasStationBody) return;
  // Completing a shake still in progress restores the resting scale, so repeated shakes do not
  // build on a distorted body.
  shakeTween.Kill(true);
  shakeTween = DOShakeScale(*gasStationBody, shakeTime, shakeScale, 10, 90.0f).SetDelay(shakeDelay).SetLink(*this);
}

bool GasStation::TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) {
  tasks.clear();
  // isInteractionComplete starts out true, so a pump that has not yet had a car offers no task.
  if (!isInteractionComplete) tasks.push_back(TaskOf(this));
  return !tasks.empty();
}

// ---- The driver's walk -----------------------------------------------------------------------------

void GasStation::MoveActorToNextPlace(Actor* actor) {
  if (!actor) return;
  StopListeningForDriver();
  // The listened holder is kept apart because actorsHolder returns to the pump's own once the car
  // leaves, and the listener must be removed from the seats it was added to.
  driverHolder = actorsHolder;
  if (auto* holder = driverHolder.get()) holder->OnFirstActorEnter.Add(this, &GasStation::ActorsHolder_OnFirstActorEnter);
  // SendDriverOn takes the driver from this field. If it finds no slot it leaves him here, and
  // NextPlace_OnSlotAvailable tries again.
  waitingDriver = actor;
  if (SendDriverOn()) return;
  // Never sent to no slot: he waits beside the car until a next place announces room.
  Engine::Log::Error("Something went wrong.. Actor can't leave. All next places are not available in " +
                         gameObject()->name() + ".",
                     gameObject());
}

bool GasStation::SendDriverOn() {
  Actor* driver = waitingDriver.get();
  if (!driver || !driver->TaskManager()) return false;
  Engine::Ptr<ActorSlot> slot;
  if (!GetAvailableSlotInNextPlace(slot)) return false;
  // Cleared only once a slot is found, and before the task is given, so an availability event
  // raised meanwhile cannot send him a second time.
  waitingDriver = nullptr;
  driver->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
  return true;
}

void GasStation::NextPlace_OnSlotAvailable(InteractablePlace* place) {
  // A driver stuck beside his car takes the news for himself; the base handling runs only when
  // nobody waits.
  if (waitingDriver) {
    SendDriverOn();
    return;
  }
  InteractablePlace::NextPlace_OnSlotAvailable(place);
}

bool GasStation::GetAvailableSlotInNextPlace(Engine::Ptr<ActorSlot>& slot) {
  return TryGetSlotFromShuffled(nextPlaces, slot);
}

void GasStation::StopListeningForDriver() {
  if (auto* holder = driverHolder.get()) holder->OnFirstActorEnter.Remove(this, &GasStation::ActorsHolder_OnFirstActorEnter);
  driverHolder = nullptr;
}

void GasStation::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  // The listener goes first, so one return to the car starts EnterCar once.
  StopListeningForDriver();
  if (!actor) return;
  Engine::Ptr<GasStation> self = this;
  actor->EnterCar([self] {
    if (self) self->TryToCompleteService();
  });
}

// ---- Leaving ---------------------------------------------------------------------------------------

void GasStation::TryToCompleteService() {
  GasStation* front = blockingStation.get();
  // IsEmpty turns true with the front pump's announcement, not when its slot clears, so the car
  // here also waits out that pump's initDelay.
  if (front && !front->IsEmpty()) {
    // An earlier wait is dropped before the new one is added, so calling this twice does not
    // complete the service twice.
    if (auto* earlier = waitedStation.get()) earlier->OnAvailable.Remove(this, &GasStation::BlockingStation_OnAvailable);
    waitedStation = front;
    front->OnAvailable.Add(this, &GasStation::BlockingStation_OnAvailable);
    return;
  }
  OnServiceComplete.Invoke(this);
}

void GasStation::BlockingStation_OnAvailable(GasStation* /*station*/) {
  // The wait is for a single announcement; if it stayed, each later one from the front pump would
  // raise OnServiceComplete here again.
  if (auto* front = waitedStation.get()) front->OnAvailable.Remove(this, &GasStation::BlockingStation_OnAvailable);
  waitedStation = nullptr;
  OnServiceComplete.Invoke(this);
}

}  // namespace Core::Interactable
