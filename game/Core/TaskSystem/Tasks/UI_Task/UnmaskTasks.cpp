#include "game/Core/TaskSystem/Tasks/UI_Task/UnmaskTasks.h"

#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"
#include "game/Core/UI/Tutorial/UnmaskTargetProvider.h"

namespace Core::TaskSystem::Tasks {

using ::Core::UI::Providers::TutorialUnmaskUIProvider;

namespace {
Engine::Transform* TargetOf(const ::Core::UI::UnmaskSettings& settings) {
  if (settings.withTargetProvider) return settings.targetProvider ? settings.targetProvider->GetTarget() : nullptr;
  return settings.target.get();
}
}  // namespace

void ShowTutorialUnmaskTask::ShowUnmask() { TutorialUnmaskUIProvider::Show(settings); }

void ShowTutorialUnmaskTask::StartTask() {
  ShowUnmask();
  RaiseComplete();
}

void ShowTutorialUnmaskTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) ShowUnmask();
}

void SafeShowTutorialUnmask::StartTask() { StartCoroutine(WaitTargetAndShow()); }

Engine::Routine SafeShowTutorialUnmask::WaitTargetAndShow() {
  while (!TargetOf(settings)) co_await Engine::WaitForSeconds{kPollSeconds};
  ShowUnmask();
  RaiseComplete();
}

void HideTutorialUnmaskTask::StartTask() {
  TutorialUnmaskUIProvider::Hide();
  RaiseComplete();
}

void WaitHideTutorialUnmaskTask::StartTask() {
  if (!TutorialUnmaskUIProvider::Window()) {
    RaiseComplete();
    return;
  }
  TutorialUnmaskUIProvider::OnHide.Add(this, &WaitHideTutorialUnmaskTask::TutorialUnmaskUIProvider_OnHide);
}

void WaitHideTutorialUnmaskTask::TutorialUnmaskUIProvider_OnHide() {
  Unsubscribe();
  RaiseComplete();
}

void WaitHideTutorialUnmaskTask::Unsubscribe() {
  TutorialUnmaskUIProvider::OnHide.Remove(this, &WaitHideTutorialUnmaskTask::TutorialUnmaskUIProvider_OnHide);
}

}  // namespace Core::TaskSystem::Tasks
