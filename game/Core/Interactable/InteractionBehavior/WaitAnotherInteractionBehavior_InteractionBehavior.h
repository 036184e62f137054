#pragma once
// A meeting point with another step: it completes when both its own need and the other step's
// start (or completion) have come, whichever comes first. Until then it can show a message.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Interactable::InteractionBehavior {

class WaitAnotherInteractionBehavior_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class ListenerMode { Start = 0, Complete = 1 };
  enum class WaitState { Waiting = 0, Done = 1 };

  Engine::Ptr<InteractionBehaviorBase> waitedBehavior;
  ListenerMode eventMode = ListenerMode::Start;
  WaitState currentState = WaitState::Waiting;
  bool showMessageBarSettings = false;
  Engine::Ptr<::MessageBar> messageBar;
  Core::Localization::LocalizationTextFormatObjects localizationTextFormatObjects;

  // Editor fill: an empty bar becomes the first one among the step's children.
  void OnValidate();

  void Init() override;
  void DoNeedInteraction() override;
  void CompleteInteraction() override;

  void OnDestroy() override;

 private:
  void WaitedBehavior_OnStartInteraction(InteractionBehaviorBase* behavior);
  void WaitedBehavior_OnCompleteInteraction(InteractionBehaviorBase* behavior);
  void Meet();
  void Unsubscribe();
};

}  // namespace Core::Interactable::InteractionBehavior
