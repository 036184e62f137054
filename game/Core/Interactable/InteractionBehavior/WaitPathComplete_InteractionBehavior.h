#pragma once
// A latch on a path step of the same chain: it completes once both it has been started and the
// path has finished moving, whichever comes first; completing clears both.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/Path_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class WaitPathComplete_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Path_InteractionBehavior> pathBehavior;
  bool isStartedBehavior = false;
  bool isCompleted = false;

  void Init() override;
  // Started after the path finished, the completion comes before the start notice.
  void DoNeedInteraction() override;
  void CompleteInteraction() override;

  void OnDestroy() override;

 private:
  void Path_OnComplete();
};

}  // namespace Core::Interactable::InteractionBehavior
