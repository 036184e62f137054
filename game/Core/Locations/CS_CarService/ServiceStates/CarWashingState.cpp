#include "game/Core/Locations/CS_CarService/ServiceStates/CarWashingState.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/DOTween.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Extensions/Extensions.h"

namespace Core::CarService {

void CarWashingState::Awake() {
  if (progressBar) progressBar->HideImmediately();
}

void CarWashingState::Setup(Car* car) {
  currentCar = car;
  paintPreset = Extensions::GetRandom(paintPresets);
  paintMeshes = paintPreset ? PaintBoothWork::ApplyPresetStart(car, *paintPreset) : PaintBoothWork::Meshes{};
}

void CarWashingState::EnterState(Car* car) {
  exitCall_ =
      PaintBoothWork::After(*this, stateDuration, [this, car = Engine::Ptr<Car>(car)] { ExitState(car.get()); });
  PaintBoothWork::BeginRun(*this, progressBar.get(), stateDuration, itemsHolder, spendItemsCount);
  StartCoroutine(CleanUpRoutine());
  StartMachinery();
}

Engine::Routine CarWashingState::CleanUpRoutine() {
  if (!paintPreset) co_return;
  const Engine::Ptr<CarPaintPreset> preset = paintPreset;
  const PaintBoothWork::Meshes meshes = paintMeshes;
  auto apply = [&](float k) {
    PaintBoothWork::SetValue(meshes, preset->paintValueProperty, preset->paintStartValue, preset->paintEndValue, k);
    PaintBoothWork::SetValue(meshes, preset->dirtValueProperty, preset->dirtStartValue, preset->dirtEndValue, k);
    PaintBoothWork::SetValue(meshes, preset->specularValueProperty, preset->specularStartValue,
                             preset->specularEndValue, k);
  };
  for (float t = 0.0f; t < stateDuration; t += Engine::Time::deltaTime()) {
    apply(Engine::Mathf::Clamp01(materialChangeCurve.Evaluate(t / stateDuration)));
    co_await Engine::NextFrame{};
  }
  apply(1.0f);
}

void CarWashingState::StartMachinery() {
  PaintBoothWork::StartMachinery(*this,
                                 {.movers = movers,
                                  .moveOffset = moveOffset,
                                  .duration = stateDuration,
                                  .moveCycles = moveCycles,
                                  .moveCurve = moveCurve,
                                  .spinners = {{screws, screwRotateDirection * screwRotateSpeed},
                                               {brushes, brushRotateDirection * brushRotateSpeed}},
                                  .effects = washingVfx,
                                  .sounds = washingSfx},
                                 Run(), [this] { StopMachinery(); });
}

void CarWashingState::StopMachinery() { PaintBoothWork::StopMachinery(*this, washingVfx, Run()); }

void CarWashingState::ExitState(Car* car) {
  if (progressBar) progressBar->Hide(true);
  StopMachinery();
  completeCall_ = PaintBoothWork::After(*this, delayToCompleteEvent,
                                        [this, car = Engine::Ptr<Car>(car)] { onStateComplete.Invoke(this, car.get()); });
}

void CarWashingState::OnDisable() {
  PaintBoothWork::HaltMachinery(*this, Run());
}

}  // namespace Core::CarService
