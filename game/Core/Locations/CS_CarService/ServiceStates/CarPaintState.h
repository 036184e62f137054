#pragma once
// The paint booth: the car arrives already carrying the chosen preset's start look; once entered
// the booth runs for a fixed time, moving the paint and dirt to their end values in the first
// half and the gloss in the second, sliding its movers, spinning its screws, playing its effects
// and sound, and using up the items waiting in its holder. Nobody works here: no worker is kept.
#include "engine/routines/Routine.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarBoothState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/PaintBoothWork.h"

namespace Core::CarService {

class CarPaintState : public CarBoothState {
 public:
  PaintBoothWork::Effects paintVfx;
  PaintBoothWork::Sounds paintSfx;
  Engine::Ptr<::Audio::AudioPlayer> paintSfxLoop;

  CarPaintState() : CarBoothState(10.0f) {}

  void Setup(Car* car) override;

  // Starts the material routine on paintMeshes.
  void ChangeCarMaterialsProperty();
  // Editor fill: the bar and the holder from the children.
  void OnValidate();

 protected:
  void Awake() override;
  void StartMaterialChange() override { ChangeCarMaterialsProperty(); }
  OwnMachinery Own() override {
    return {paintVfx, paintSfx, paintSfxLoop, {{screws, screwRotateDirection * screwRotateSpeed}}};
  }

 private:
  Engine::Routine MaterialRoutine();
};

}  // namespace Core::CarService
