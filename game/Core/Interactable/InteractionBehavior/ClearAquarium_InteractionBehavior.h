#pragma once
// The aquarium cleaning: dirt decals drift to the filter while dirty spheres run along the input
// path and come back clean along the output path. The supply stops when the dirt is done and a
// clean sphere arrives; the step completes when the last sphere is gone. Its bar only shows time.
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/Path_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeBase_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class ClearAquarium_InteractionBehavior : public WaitTimeBase_InteractionBehavior {
 public:
  Engine::Ptr<Engine::Transform> cleaningPoint;
  std::vector<Engine::Ptr<Engine::Transform>> decals;
  Engine::Template dirtySphere;
  Engine::Template cleanedSphere;
  Engine::Ptr<Path_InteractionBehavior> inputPath;
  Engine::Ptr<Path_InteractionBehavior> outputPath;
  Engine::Ptr<Engine::ParticleSystem> filterPumpIn;
  Engine::Ptr<Engine::ParticleSystem> filterPumpOut;
  float cleaningRate = 1.0f;
  // Lowest and highest drift speed of the dirt.
  Engine::Vector2 moveSpeed{1.0f, 1.0f};
  Engine::AnimationCurve scaleEase;

  bool isEnd = false;
  std::vector<Engine::Ptr<Engine::Transform>> inputObjects;
  std::vector<Engine::Ptr<Engine::Transform>> outputObjects;
  Engine::RoutineHandle cleaningRoutine;

  void DoNeedInteraction() override;
  void CompleteInteraction() override;
  // Drives the bar only: running out of time completes nothing.
  Engine::Routine InteractionRoutine() override;

 private:
  Engine::Routine CleaningRoutine();
  Engine::Ptr<Engine::Transform> SendSphere(const Engine::Template& sphere, Path_InteractionBehavior* path,
                                            bool dirty);
  void DirtySphere_OnArrived(Engine::Ptr<Engine::Transform> sphere);
  void CleanSphere_OnArrived(Engine::Ptr<Engine::Transform> sphere);
  void CleanSphere_OnGone();
};

}  // namespace Core::Interactable::InteractionBehavior
