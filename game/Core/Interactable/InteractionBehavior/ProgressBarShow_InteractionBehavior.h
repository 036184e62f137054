#pragma once
// Shows a bar (the step's own or the served customer's) with its scale-in and completes at once.
#include "game/Core/Interactable/InteractionBehavior/ProgressBarGetter.h"

namespace Core::Interactable::InteractionBehavior {

class ProgressBarShow_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  bool showOnInit = false;
  ProgressBarGetter getProgressBarFrom = ProgressBarGetter::Scene;

  bool IsGetFromScene() const { return getProgressBarFrom == ProgressBarGetter::Scene; }
  bool IsShowOnInit() const { return showOnInit; }

  void Init() override;
  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
