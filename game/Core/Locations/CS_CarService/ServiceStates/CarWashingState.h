#pragma once
// The wash: the car arrives dirty (the preset's start look, put on at reservation); once entered
// the machinery runs for a fixed time on its own, using up washing items from its stock, turning
// the body clean, sliding its movers and spinning its brushes and screws, then completes.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/PaintBoothWork.h"

namespace Core::UI {
class ProgressBar;
}

namespace Core::CarService {

class CarWashingState : public CarServiceState {
 public:
  using CarPaintPreset = ::Core::TrafficSystem::CarPaintPreset;

  StateEvent onStateStart;
  StateEvent onStateComplete;
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemsHolder;
  int spendItemsCount = 4;
  std::vector<Engine::Ptr<CarPaintPreset>> paintPresets;
  float stateDuration = 3.0f;
  float delayToCompleteEvent = 1.0f;
  Engine::AnimationCurve materialChangeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  PaintBoothWork::Transforms brushes;
  Engine::Vector3 brushRotateDirection{0.0f, 1.0f, 0.0f};
  float brushRotateSpeed = 400.0f;
  PaintBoothWork::Transforms screws;
  Engine::Vector3 screwRotateDirection{0.0f, -1.0f, 0.0f};
  float screwRotateSpeed = 200.0f;
  PaintBoothWork::Transforms movers;
  Engine::Vector3 moveOffset{2.5f, 0.0f, 0.0f};
  int moveCycles = 2;
  Engine::Tweening::Ease moveCurve = Engine::Tweening::Ease::InOutCubic;
  PaintBoothWork::Effects washingVfx;
  PaintBoothWork::Sounds washingSfx;

  Engine::Ptr<Car> currentCar;
  Engine::Ptr<CarPaintPreset> paintPreset;
  PaintBoothWork::Meshes paintMeshes;
  Engine::Ptr<::Audio::AudioPlayer> washingSfxLoop;
  Engine::Tweening::Sequence moveSequence;
  Engine::RoutineHandle rotateAnimationRoutine;

  // Never raised.
  StateEvent& OnStateStart() override { return onStateStart; }
  StateEvent& OnStateComplete() override { return onStateComplete; }
  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Routine CleanUpRoutine();
  void StartMachinery();
  void StopMachinery();
  PaintBoothWork::Running Run() { return {moveSequence, rotateAnimationRoutine, washingSfxLoop, machineryRunning_}; }

  bool machineryRunning_ = false;
  Engine::Tweening::Tween exitCall_;
  Engine::Tweening::Tween completeCall_;
};

}  // namespace Core::CarService
