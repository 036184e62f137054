#include "game/Core/Locations/CS_CarService/ServiceStates/CarTimeInteractionState.h"

#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::CarService {

void CarTimeInteractionState::Setup(Car* /*car*/) {}

void CarTimeInteractionState::EnterState(Car* /*car*/) { isStateComplete = false; }

void CarTimeInteractionState::ExitState(Car* /*car*/) { isStateComplete = true; }

void CarTimeInteractionState::StartInteraction() {
  if (interactionProceed) return;
  interactionProceed = true;
  Engine::RoutineHandle handle = StartCoroutine(InteractionRoutine());
  // A routine that exited in its first pass may have let the next car start a new one already.
  if (handle.IsRunning()) interactionRoutine = handle;
}

void CarTimeInteractionState::StopInteraction() {
  if (!interactionProceed) return;
  StopCoroutine(interactionRoutine);
  interactionProceed = false;
}

Engine::Routine CarTimeInteractionState::InteractionRoutine() {
  while (interactionTimePassed < interactionTime) {
    interactionTimePassed += interactionTimeTick;
    InvokeOnProgressChange(interactionTimePassed / interactionTime);
    co_await Engine::WaitForSeconds{interactionTimeTick};
  }
  interactionTimePassed = 0.0f;
  ExitState(currentCar.get());
}

void CarTimeInteractionState::InvokeOnProgressChange(float value) { OnProgressChanged.Invoke(value); }

}  // namespace Core::CarService
