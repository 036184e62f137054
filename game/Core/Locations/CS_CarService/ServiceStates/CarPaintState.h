#pragma once
// The paint booth: the car arrives already carrying the chosen preset's start look; once entered
// the booth runs for a fixed time, moving the paint and dirt to their end values in the first
// half and the gloss in the second, sliding its movers, spinning its screws, playing its effects
// and sound, and using up the items waiting in its holder. Nobody works here: no worker is kept.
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

class CarPaintState : public CarServiceState {
 public:
  using CarPaintPreset = ::Core::TrafficSystem::CarPaintPreset;

  StateEvent onStateStart;
  StateEvent onStateComplete;
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemsHolder;
  int spendItemsCount = 4;
  std::vector<Engine::Ptr<CarPaintPreset>> paintPresets;
  float stateDuration = 10.0f;
  float delayToCompleteEvent = 1.0f;
  Engine::AnimationCurve materialChangeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  PaintBoothWork::Transforms screws;
  Engine::Vector3 screwRotateDirection{0.0f, -1.0f, 0.0f};
  float screwRotateSpeed = 200.0f;
  PaintBoothWork::Transforms movers;
  int moveCycles = 2;
  Engine::Vector3 moveOffset{2.5f, 0.0f, 0.0f};
  Engine::Tweening::Ease moveCurve = Engine::Tweening::Ease::InOutCubic;
  PaintBoothWork::Effects paintVfx;
  PaintBoothWork::Sounds paintSfx;

  Engine::Ptr<Car> currentCar;
  Engine::Ptr<CarPaintPreset> paintPreset;
  PaintBoothWork::Meshes paintMeshes;
  Engine::Ptr<::Audio::AudioPlayer> paintSfxLoop;
  Engine::Tweening::Sequence moveSequence;
  Engine::RoutineHandle rotateAnimationRoutine;

  // Never raised.
  StateEvent& OnStateStart() override { return onStateStart; }
  StateEvent& OnStateComplete() override { return onStateComplete; }
  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;

  // Starts the material routine on paintMeshes.
  void ChangeCarMaterialsProperty();
  // Editor fill: the bar and the holder from the children.
  void OnValidate();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Routine MaterialRoutine();
  void StartAnimation();
  void StopAnimation();
  PaintBoothWork::Running Run() { return {moveSequence, rotateAnimationRoutine, paintSfxLoop, animationRunning_}; }

  bool animationRunning_ = false;
  Engine::Tweening::Tween exitCall_;
  Engine::Tweening::Tween completeCall_;
};

}  // namespace Core::CarService
