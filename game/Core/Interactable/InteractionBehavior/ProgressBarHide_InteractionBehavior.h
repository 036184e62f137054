#pragma once
// Hides a bar (the step's own or the served customer's), at once or with its scale-out, which
// resets its fill; completes at once.
#include "game/Core/Interactable/InteractionBehavior/ProgressBarGetter.h"

namespace Core::Interactable::InteractionBehavior {

class ProgressBarHide_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  bool hideOnInit = false;
  bool hideImmediately = false;
  ProgressBarGetter getProgressBarFrom = ProgressBarGetter::Scene;

  bool IsGetFromScene() const { return getProgressBarFrom == ProgressBarGetter::Scene; }
  bool IsHideOnInit() const { return hideOnInit; }

  void Init() override;
  void DoNeedInteraction() override;

 private:
  void HideBar(Core::UI::ProgressBar& bar) const;
};

}  // namespace Core::Interactable::InteractionBehavior
