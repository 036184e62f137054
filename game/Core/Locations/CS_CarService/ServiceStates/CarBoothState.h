#pragma once
// What the paint booth and the wash share as states: their fields, the run started on entry (the
// exit timer, the bar, the stock used up, the material change and the machinery) and the
// completion after it. Nobody works here: no worker is kept. Each member says how the body's
// material changes, which effects and sounds it plays and what spins.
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

class CarBoothState : public CarServiceState {
 public:
  using CarPaintPreset = ::Core::TrafficSystem::CarPaintPreset;

  StateEvent onStateStart;
  StateEvent onStateComplete;
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemsHolder;
  int spendItemsCount = 4;
  std::vector<Engine::Ptr<CarPaintPreset>> paintPresets;
  float stateDuration;
  float delayToCompleteEvent = 1.0f;
  Engine::AnimationCurve materialChangeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  PaintBoothWork::Transforms screws;
  Engine::Vector3 screwRotateDirection{0.0f, -1.0f, 0.0f};
  float screwRotateSpeed = 200.0f;
  PaintBoothWork::Transforms movers;
  int moveCycles = 2;
  Engine::Vector3 moveOffset{2.5f, 0.0f, 0.0f};
  Engine::Tweening::Ease moveCurve = Engine::Tweening::Ease::InOutCubic;

  Engine::Ptr<Car> currentCar;
  Engine::Ptr<CarPaintPreset> paintPreset;
  PaintBoothWork::Meshes paintMeshes;
  Engine::Tweening::Sequence moveSequence;
  Engine::RoutineHandle rotateAnimationRoutine;

  // Never raised.
  StateEvent& OnStateStart() override { return onStateStart; }
  StateEvent& OnStateComplete() override { return onStateComplete; }
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;

 protected:
  // What a member plays and spins while it runs, and where it keeps its looping sound.
  struct OwnMachinery {
    const PaintBoothWork::Effects& effects;
    const PaintBoothWork::Sounds& sounds;
    Engine::Ptr<::Audio::AudioPlayer>& soundLoop;
    std::vector<PaintBoothWork::Spinner> spinners;
  };

  explicit CarBoothState(float duration) : stateDuration(duration) {}
  void Awake() override;
  void OnDisable() override;
  // Starts the change of the body's material over the run.
  virtual void StartMaterialChange() = 0;
  virtual OwnMachinery Own() = 0;

 private:
  void StartMachinery();
  void StopMachinery();
  PaintBoothWork::Running Run();

  bool machineryRunning_ = false;
  Engine::Tweening::Tween exitCall_;
  Engine::Tweening::Tween completeCall_;
};

}  // namespace Core::CarService
