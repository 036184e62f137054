#pragma once
// Adds to a progress counter storage (up to its maximum); completes inside its start. A
// fast-forward still adds.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/ProgressCounterStorage.h"

namespace Core::Interactable::InteractionBehavior {

class AddProgressCounterStorage_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<ProgressCounterStorage> counterStorage;
  int addCount = 0;

  void DoNeedInteraction() override;
  void CompleteImmediately() override;

 private:
  void AddToStorage();
};

}  // namespace Core::Interactable::InteractionBehavior
