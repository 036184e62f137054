#pragma once
// Waits until a character whose kind lies inside the mask stands in the area (at start, or when
// one enters).
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitEnterInAreaTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Interactions::InteractableArea> targetArea;
  ::Core::Characters::CharacterType characterType = ::Core::Characters::CharacterType::Player;

  void OnValidate() override {}
  void StartTask() override;
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  bool IsMatch(::Core::Interactions::InteractableArea::Character* character) const;
  void TargetArea_OnEnterArea(::Core::Interactions::InteractableArea::Character* character);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
