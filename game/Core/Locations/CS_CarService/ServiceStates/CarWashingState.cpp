#include "game/Core/Locations/CS_CarService/ServiceStates/CarWashingState.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Extensions/Extensions.h"

namespace Core::CarService {

void CarWashingState::Setup(Car* car) {
  currentCar = car;
  paintPreset = Extensions::GetRandom(paintPresets);
  paintMeshes = paintPreset ? PaintBoothWork::ApplyPresetStart(car, *paintPreset) : PaintBoothWork::Meshes{};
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

}  // namespace Core::CarService
