#pragma once
// Writes a counter storage's count into a counter bar and completes at once; completed without
// running, it writes the count after completing.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/ProgressCounterStorage.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"

namespace Core::Interactable::InteractionBehavior {

class ProgressBarCounterSetCount_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Core::UI::ProgressBarCounter> counter;
  Engine::Ptr<ProgressCounterStorage> counterStorage;
  bool withShake = false;

  void DoNeedInteraction() override;
  void CompleteImmediately() override;

 private:
  void WriteCount();
};

}  // namespace Core::Interactable::InteractionBehavior
