#pragma once
// The wash: the car arrives dirty (the preset's start look, put on at reservation); once entered
// the machinery runs for a fixed time on its own, using up washing items from its stock, turning
// the body clean, sliding its movers and spinning its brushes and screws, then completes.
#include "engine/routines/Routine.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarBoothState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/PaintBoothWork.h"

namespace Core::CarService {

class CarWashingState : public CarBoothState {
 public:
  PaintBoothWork::Transforms brushes;
  Engine::Vector3 brushRotateDirection{0.0f, 1.0f, 0.0f};
  float brushRotateSpeed = 400.0f;
  PaintBoothWork::Effects washingVfx;
  PaintBoothWork::Sounds washingSfx;
  Engine::Ptr<::Audio::AudioPlayer> washingSfxLoop;

  CarWashingState() : CarBoothState(3.0f) {}

  void Setup(Car* car) override;

 protected:
  void StartMaterialChange() override { StartCoroutine(CleanUpRoutine()); }
  OwnMachinery Own() override {
    return {washingVfx,
            washingSfx,
            washingSfxLoop,
            {{screws, screwRotateDirection * screwRotateSpeed}, {brushes, brushRotateDirection * brushRotateSpeed}}};
  }

 private:
  Engine::Routine CleanUpRoutine();
};

}  // namespace Core::CarService
