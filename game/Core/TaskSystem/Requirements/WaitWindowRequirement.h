#pragma once
// What the requirements that hold a step back while a window is up share: met at once while the
// window is not up; otherwise they listen (once) for the window going, then stop listening and
// raise OnComplete. The window's events are static and outlive the scene, so a destroyed
// requirement stops listening. A member writes only whether its window is up and how to listen.
#include "game/Core/TaskSystem/TaskRequirement.h"

namespace Core::TaskSystem::Requirements {

class WaitWindowRequirement : public TaskRequirement {
 public:
  bool isSubscribed = false;

  Engine::Event<TaskRequirement*>& OnComplete() override { return onComplete_; }
  bool IsRequirementCompleted() override;

 protected:
  void OnDestroy() override;
  virtual bool IsWindowUp() const = 0;
  virtual void ListenForWindowGone() = 0;
  virtual void StopListening() = 0;
  // The member's handler of the window going.
  void WindowGone();

 private:
  Engine::Event<TaskRequirement*> onComplete_;
};

}  // namespace Core::TaskSystem::Requirements
