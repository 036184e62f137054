#pragma once
// Waits until a character whose kind lies inside the mask stands in the area (at start, or when
// one enters).
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitEnterInAreaTask : public TaskBase {
 public:
  Engine::Ptr<::Core::Interactions::InteractableArea> targetArea;
  ::Core::Characters::CharacterType characterType = ::Core::Characters::CharacterType::Player;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void OnValidate() override {}
  void Init() override {}
  void StartTask() override;
  void CompleteTask() override { Unsubscribe(); }
  void CompleteTaskImmediately() override {}
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  bool IsMatch(::Core::Interactions::InteractableArea::Character* character) const;
  void TargetArea_OnEnterArea(::Core::Interactions::InteractableArea::Character* character);
  void Unsubscribe();

  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
