#pragma once
// The bars of the steps that wait for room: a progress bar turned red and a message shown while
// waiting, both hidden when the wait ends (the red colour stays until someone resets it).
#include "engine/core/GameObject.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Interactable::InteractionBehavior::StepWaitBars {

// Editor fill: empty bars are taken from the step's children.
inline void FillFromChildren(Engine::GameObject& step, Engine::Ptr<Core::UI::ProgressBar>& progressBar,
                             Engine::Ptr<::MessageBar>& messageBar) {
  if (!progressBar) progressBar = step.GetComponentInChildren<Core::UI::ProgressBar>(true);
  if (!messageBar) messageBar = step.GetComponentInChildren<::MessageBar>(true);
}

inline void HideAtOnce(Core::UI::ProgressBar* progressBar, ::MessageBar* messageBar) {
  if (progressBar) progressBar->HideImmediately();
  if (messageBar) messageBar->HideImmediately();
}

inline void ShowWaiting(Core::UI::ProgressBar* progressBar, ::MessageBar* messageBar,
                        Core::Localization::LocalizationTextSetter& message) {
  if (progressBar) progressBar->ChangeToRedBar(true);
  if (messageBar) messageBar->Show(message);
  if (progressBar) progressBar->Show();
}

// The tool steps' check: without the tool, the warning and a red bar; with it, neither. Returns
// whether the character carries the tool.
inline bool ShowToolCheck(bool carriesTool, Core::UI::ProgressBar* progressBar, ::MessageBar* messageBar,
                          Core::Localization::LocalizationTextSetter& warning) {
  if (carriesTool) {
    if (messageBar) messageBar->Hide();
  } else if (messageBar) {
    messageBar->Show(warning);
  }
  if (progressBar) progressBar->ChangeToRedBar(!carriesTool);
  return carriesTool;
}

inline void Hide(Core::UI::ProgressBar* progressBar, ::MessageBar* messageBar) {
  if (progressBar) progressBar->Hide(true);
  if (messageBar) messageBar->Hide();
}

}  // namespace Core::Interactable::InteractionBehavior::StepWaitBars
