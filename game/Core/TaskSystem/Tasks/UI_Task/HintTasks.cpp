#include "game/Core/TaskSystem/Tasks/UI_Task/HintTasks.h"

#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

using ::Core::UI::Providers::TutorialUIProvider;

void ShowDialogueBubbleTask::StartTask() {
  const std::string text = localizationPhrase.GetText(TutorialUIProvider::GetFont(), TutorialUIProvider::GetTextMaterial()).Text;
  Engine::Transform* over = nullptr;
  if (_actor) {
    over = _actor->transform();
  } else if (auto* factory = ::Infrastructure::Services::Service::Find<::Infrastructure::Services::GameFactory>()) {
    if (auto hero = factory->Player()) over = hero->transform();
  }
  if (completeType == TaskCompleteType::AfterHide)
    TutorialUIProvider::OnDialogueBubbleHide.Add(this, &ShowDialogueBubbleTask::TutorialUIProvider_OnDialogueBubbleHide);
  TutorialUIProvider::DialogueBubbleUI_Show(text, over);
  if (completeType == TaskCompleteType::AfterShow) RaiseComplete();
}

void ShowDialogueBubbleTask::TutorialUIProvider_OnDialogueBubbleHide() {
  Unsubscribe();
  RaiseComplete();
}

void ShowDialogueBubbleTask::Unsubscribe() {
  TutorialUIProvider::OnDialogueBubbleHide.Remove(this, &ShowDialogueBubbleTask::TutorialUIProvider_OnDialogueBubbleHide);
}

namespace {
// On the shared runner, so it outlives the step and its list.
Engine::Routine WaitForDrag() {
  while (true) {
    auto* input = ::Infrastructure::Services::InputSystem::Instance;
    const Engine::Vector2 axis = input ? input->Axis() : Engine::Vector2(0.0f);
    if (Engine::Magnitude(axis) >= DragToMoveTutorialTask::kMoveThreshold) {
      TutorialUIProvider::DragToMoveTutorialUI_Hide();
      co_return;
    }
    co_await Engine::NextFrame{};
  }
}
}  // namespace

void DragToMoveTutorialTask::StartTask() {
  TutorialUIProvider::DragToMoveTutorialUI_Show();
  ::Core::Infrastructure::CoroutineRunner::StartRoutine(WaitForDrag());
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
