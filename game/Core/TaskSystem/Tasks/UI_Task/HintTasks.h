#pragma once
// The speech bubble over a character (or the player) and the drag-to-move hint.

#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Characters::Actors {
class Actor;
}

namespace Core::TaskSystem::Tasks {

class ShowDialogueBubbleTask : public BasicTask {
 public:
  enum class TaskCompleteType { AfterShow = 1, AfterHide = 2 };

  ::Core::Localization::LocalizationTextFormatObjects localizationPhrase;
  TaskCompleteType completeType = TaskCompleteType::AfterShow;
  // None: the bubble hangs over the player.
  Engine::Ptr<::Core::Characters::Actors::Actor> _actor;

  void StartTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void TutorialUIProvider_OnDialogueBubbleHide();
  void Unsubscribe();
};

// Completes at once; the hint stays until the stick is pushed at least half way, however many
// steps run meanwhile.
class DragToMoveTutorialTask : public BasicTask {
 public:
  static constexpr float kMoveThreshold = 0.5f;
  void StartTask() override;
};

}  // namespace Core::TaskSystem::Tasks
