#include "game/Core/Locations/CS_CarService/ServiceStates/CarBoothState.h"

#include <utility>

#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::CarService {

void CarBoothState::Awake() {
  if (progressBar) progressBar->HideImmediately();
}

void CarBoothState::EnterState(Car* car) {
  exitCall_ =
      PaintBoothWork::After(*this, stateDuration, [this, car = Engine::Ptr<Car>(car)] { ExitState(car.get()); });
  PaintBoothWork::BeginRun(*this, progressBar.get(), stateDuration, itemsHolder, spendItemsCount);
  StartMaterialChange();
  StartMachinery();
}

void CarBoothState::ExitState(Car* car) {
  if (progressBar) progressBar->Hide(true);
  StopMachinery();
  completeCall_ = PaintBoothWork::After(*this, delayToCompleteEvent,
                                        [this, car = Engine::Ptr<Car>(car)] { onStateComplete.Invoke(this, car.get()); });
}

void CarBoothState::OnDisable() { PaintBoothWork::HaltMachinery(*this, Run()); }

PaintBoothWork::Running CarBoothState::Run() {
  return {moveSequence, rotateAnimationRoutine, Own().soundLoop, machineryRunning_};
}

void CarBoothState::StartMachinery() {
  OwnMachinery own = Own();
  PaintBoothWork::StartMachinery(*this,
                                 {.movers = movers,
                                  .moveOffset = moveOffset,
                                  .duration = stateDuration,
                                  .moveCycles = moveCycles,
                                  .moveCurve = moveCurve,
                                  .spinners = std::move(own.spinners),
                                  .effects = own.effects,
                                  .sounds = own.sounds},
                                 Run(), [this] { StopMachinery(); });
}

void CarBoothState::StopMachinery() { PaintBoothWork::StopMachinery(*this, Own().effects, Run()); }

}  // namespace Core::CarService
