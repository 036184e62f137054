#pragma once
// Sets a progress counter storage (up to its maximum); completes inside its start. A
// fast-forward completes without setting it.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/ProgressCounterStorage.h"

namespace Core::Interactable::InteractionBehavior {

class SetProgressCounterStorage_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<ProgressCounterStorage> counterStorage;
  int count = 0;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
