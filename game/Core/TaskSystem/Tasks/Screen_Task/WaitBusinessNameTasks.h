#pragma once
// Waits on the business-naming window, each from its start: until the window next has its turn on
// screen, until the player next works it (the name field, the random-name or the apply button),
// and until the player next confirms a name, whatever the name.
#include <string>

#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"

namespace Core::TaskSystem::Tasks {

// Completes at the next raise of one of the provider's events after the start.
template <class... Args>
class WaitBusinessNameEventTask : public BasicTask {
 public:
  void StartTask() override { event_.Add(this, &WaitBusinessNameEventTask::OnEvent); }
  void ManualOnDestroy() override { Unsubscribe(); }

 protected:
  explicit WaitBusinessNameEventTask(Engine::Event<Args...>& event) : event_(event) {}

 private:
  void OnEvent(Args... /*unused*/) {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() { event_.Remove(this, &WaitBusinessNameEventTask::OnEvent); }

  Engine::Event<Args...>& event_;
};

class WaitBusinessNameShowTask : public WaitBusinessNameEventTask<> {
 public:
  WaitBusinessNameShowTask() : WaitBusinessNameEventTask(::Core::UI::Providers::BusinessNameUIProvider::OnBusinessNameShow) {}
};

class WaitBusinessNameInputTask : public WaitBusinessNameEventTask<> {
 public:
  WaitBusinessNameInputTask() : WaitBusinessNameEventTask(::Core::UI::Providers::BusinessNameUIProvider::OnBusinessNameInput) {}
};

class WaitBusinessNameHideTask : public WaitBusinessNameEventTask<const std::string&> {
 public:
  WaitBusinessNameHideTask() : WaitBusinessNameEventTask(::Core::UI::Providers::BusinessNameUIProvider::OnBusinessNameHide) {}
};

}  // namespace Core::TaskSystem::Tasks
