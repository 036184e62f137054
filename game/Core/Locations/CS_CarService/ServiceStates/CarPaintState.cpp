#include "game/Core/Locations/CS_CarService/ServiceStates/CarPaintState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Extensions/Extensions.h"

namespace Core::CarService {

void CarPaintState::Awake() {
  OnValidate();
  CarBoothState::Awake();
}

void CarPaintState::OnValidate() {
  if (!progressBar) progressBar = GetComponentInChildren<::Core::UI::ProgressBar>(true);
  if (!itemsHolder) itemsHolder = GetComponentInChildren<::Core::InteractableItems::ItemHolder>(true);
}

void CarPaintState::Setup(Car* car) {
  currentCar = car;
  paintPreset = Extensions::GetRandom(paintPresets);
  if (!paintPreset) return;
  paintMeshes = PaintBoothWork::ApplyPresetStart(car, *paintPreset);
  for (const auto& vfx : paintVfx) {
    if (vfx) vfx->main.startColor = paintPreset->paintColor;
  }
}

void CarPaintState::ChangeCarMaterialsProperty() { StartCoroutine(MaterialRoutine()); }

Engine::Routine CarPaintState::MaterialRoutine() {
  if (!paintPreset) co_return;
  const Engine::Ptr<CarPaintPreset> preset = paintPreset;
  const PaintBoothWork::Meshes meshes = paintMeshes;
  const float half = stateDuration * 0.5f;
  for (float t = 0.0f; t < half; t += Engine::Time::deltaTime()) {
    const float k = Engine::Mathf::Clamp01(materialChangeCurve.Evaluate(t / half));
    PaintBoothWork::SetValue(meshes, preset->paintValueProperty, preset->paintStartValue, preset->paintEndValue, k);
    PaintBoothWork::SetValue(meshes, preset->dirtValueProperty, preset->dirtStartValue, preset->dirtEndValue, k);
    co_await Engine::NextFrame{};
  }
  PaintBoothWork::SetValue(meshes, preset->paintValueProperty, preset->paintStartValue, preset->paintEndValue, 1.0f);
  PaintBoothWork::SetValue(meshes, preset->dirtValueProperty, preset->dirtStartValue, preset->dirtEndValue, 1.0f);
  for (float t = 0.0f; t < half; t += Engine::Time::deltaTime()) {
    const float k = Engine::Mathf::Clamp01(materialChangeCurve.Evaluate(t / half));
    PaintBoothWork::SetValue(meshes, preset->specularValueProperty, preset->specularStartValue,
                             preset->specularEndValue, k);
    co_await Engine::NextFrame{};
  }
  PaintBoothWork::SetValue(meshes, preset->specularValueProperty, preset->specularStartValue, preset->specularEndValue,
                           1.0f);
}

}  // namespace Core::CarService
