#pragma once
// What the salon's travelling-item tools share: the loop of points the tool item goes round over
// the customer, its time per pass and the item's state while it travels. Each kind chooses its
// particle, whether the take is reverted and where the item travels.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/AnimatedTool_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ToolTravel.h"

namespace Core::Interactable::InteractionBehavior {

class TravellingTool_InteractionBehavior : public AnimatedTool_InteractionBehavior {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> interactItemAnimatePath;
  float oneCircleTime = 2.0f;

  Engine::Ptr<ToolTravel::Item> animateItem;
  Engine::Ptr<Engine::Transform> animateItemDefaultParrent;
  Engine::RoutineHandle interactionAnimationRoutine;

 protected:
  ToolTravel::Setup Travel(Engine::ParticleSystem* particle, bool revertTake, bool parentToHost) {
    return {this, &interactItemAnimatePath, oneCircleTime, particle, true, revertTake, parentToHost};
  }
  ToolTravel::State TravelState() { return {animateItem, animateItemDefaultParrent, interactionAnimationRoutine}; }
  // The worker's tool item; none when it carries none.
  Engine::Ptr<ToolTravel::Item> WorkerTool();
  // Only characters with a visual leave; the item's held part goes into the leaving one's hand.
  void ExitWithHandBack(Character* character);
};

}  // namespace Core::Interactable::InteractionBehavior
