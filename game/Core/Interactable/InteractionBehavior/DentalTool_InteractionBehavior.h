#pragma once
// The dental tool step: while the worker works, the three tools of its dental tray leave the tray
// and run along their own paths; they go back to the tray when the work stops.
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/AnimatedTool_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Path_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

struct DentalToolAnimationSettings {
  Engine::Ptr<Path_InteractionBehavior> Path;
  Engine::Ptr<Engine::Transform> StartPoint;
  std::shared_ptr<InteractionBehavior::LoopCounter> LoopCounter = std::make_shared<InteractionBehavior::LoopCounter>();
};

struct DentalToolData {
  Engine::Ptr<Engine::Transform> Tool;
  Engine::Ptr<Engine::Transform> Parent;
  Engine::Quaternion OriginalRotation;
  Engine::Vector3 OriginalPosition{0.0f};
  Engine::RoutineHandle Routine;
  // The path step running the routine, which alone can stop it.
  Engine::Ptr<Path_InteractionBehavior> Path;
};

class DentalTool_InteractionBehavior : public AnimatedTool_InteractionBehavior {
 public:
  static constexpr size_t kToolCount = 3;

  std::vector<DentalToolAnimationSettings> toolsAnimation;
  std::vector<DentalToolData> toolsData;

  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;
  void InteractableArea_OnExitArea(Character* character) override;

 private:
  void StartTools();
  void StopTools();
};

}  // namespace Core::Interactable::InteractionBehavior
