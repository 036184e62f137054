#pragma once
// Waits on the business-naming window, each from its start: until the window next has its turn on
// screen, until the player next works it (the name field, the random-name or the apply button),
// and until the player next confirms a name, whatever the name.
#include <string>

#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"

namespace Core::TaskSystem::Tasks {

class WaitBusinessNameShowTask : public BasicTask {
 public:
  using Provider = ::Core::UI::Providers::BusinessNameUIProvider;

  void StartTask() override { Provider::OnBusinessNameShow.Add(this, &WaitBusinessNameShowTask::OnBusinessNameShow); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void OnBusinessNameShow() {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() { Provider::OnBusinessNameShow.Remove(this, &WaitBusinessNameShowTask::OnBusinessNameShow); }
};

class WaitBusinessNameInputTask : public BasicTask {
 public:
  using Provider = ::Core::UI::Providers::BusinessNameUIProvider;

  void StartTask() override { Provider::OnBusinessNameInput.Add(this, &WaitBusinessNameInputTask::OnBusinessNameInput); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void OnBusinessNameInput() {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() { Provider::OnBusinessNameInput.Remove(this, &WaitBusinessNameInputTask::OnBusinessNameInput); }
};

class WaitBusinessNameHideTask : public BasicTask {
 public:
  using Provider = ::Core::UI::Providers::BusinessNameUIProvider;

  void StartTask() override { Provider::OnBusinessNameHide.Add(this, &WaitBusinessNameHideTask::OnBusinessNameHide); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void OnBusinessNameHide(const std::string& /*name*/) {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() { Provider::OnBusinessNameHide.Remove(this, &WaitBusinessNameHideTask::OnBusinessNameHide); }
};

}  // namespace Core::TaskSystem::Tasks
