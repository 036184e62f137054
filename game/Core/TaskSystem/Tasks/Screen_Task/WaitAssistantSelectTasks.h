#pragma once
// Waits on hiring an assistant at one spawner, each from its start: until hiring next starts
// (before the player has chosen), and until an assistant is spawned there, which a spawner that
// already has one (hired earlier, or restored at the location's start) answers at once.
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitAssistantSelectStartTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Spawners::AssistantSpawner> assistantSpawner;

  void StartTask() override {
    if (assistantSpawner) assistantSpawner->OnAssistantSelectStart.Add(this, &WaitAssistantSelectStartTask::OnAssistantSelectStart);
  }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void OnAssistantSelectStart() {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() {
    if (assistantSpawner) assistantSpawner->OnAssistantSelectStart.Remove(this, &WaitAssistantSelectStartTask::OnAssistantSelectStart);
  }
};

class WaitAssistantSelectCompleteTask : public BasicTask {
 public:
  using Assistant = ::Core::Characters::Assistants::Assistant;
  Engine::Ptr<::Core::Spawners::AssistantSpawner> assistantSpawner;

  void StartTask() override {
    if (!assistantSpawner) return;
    if (assistantSpawner->IsSpawned()) {
      RaiseComplete();
      return;
    }
    assistantSpawner->OnAssistantSpawned.Add(this, &WaitAssistantSelectCompleteTask::OnAssistantSpawned);
  }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void OnAssistantSpawned(Assistant* /*assistant*/) {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() {
    if (assistantSpawner) assistantSpawner->OnAssistantSpawned.Remove(this, &WaitAssistantSelectCompleteTask::OnAssistantSpawned);
  }
};

}  // namespace Core::TaskSystem::Tasks
