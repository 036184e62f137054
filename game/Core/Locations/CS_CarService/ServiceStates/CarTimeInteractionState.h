#pragma once
// A state whose work takes time while someone is at it: the routine adds one tick of work per
// tick, reports the fraction done, and exits one tick after the work is complete. Stopping keeps
// the work done, so a worker who comes back carries on where he left.
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"

namespace Core::CarService {

class CarTimeInteractionState : public CarServiceState {
 public:
  StateEvent onStateStart;
  StateEvent onStateComplete;
  // Seconds of work the state needs.
  float interactionTime = 0.0f;
  // Set by the concrete kind's Setup.
  Engine::Ptr<Car> currentCar;
  float interactionTimePassed = 0.0f;
  float interactionTimeTick = 0.1f;
  // A work routine runs; it stays set until StopInteraction, also after the routine ended.
  bool interactionProceed = false;
  bool isStateComplete = false;
  Engine::RoutineHandle interactionRoutine;
  // The work done as a fraction of interactionTime; the last report is at least 1.
  Engine::Event<float> OnProgressChanged;

  // This class never raises its events; a concrete kind raises its own.
  StateEvent& OnStateStart() override { return onStateStart; }
  StateEvent& OnStateComplete() override { return onStateComplete; }
  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;

  virtual void StartInteraction();
  virtual void StopInteraction();
  virtual Engine::Routine InteractionRoutine();

  void InvokeOnProgressChange(float value);
};

}  // namespace Core::CarService
