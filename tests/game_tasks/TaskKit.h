#pragma once
// Small parts for tutorial-list tests: a step that writes every call into a shared journal and
// completes when told (or at start), a requirement the test switches, and a world with the
// saved player state and a controller whose steps are children of its object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace TaskKit {

using Core::TaskSystem::TaskBase;
using Core::TaskSystem::TaskController;
using Core::TaskSystem::TaskRequirement;

class ScriptedTask : public TaskBase {
 public:
  std::vector<std::string>* journal = nullptr;
  bool completeOnStart = false;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override { Write("init"); }
  void StartTask() override {
    Write("start");
    if (completeOnStart) Finish();
  }
  void CompleteTask() override { Write("complete"); }
  void CompleteTaskImmediately() override { Write("immediate"); }
  void ManualOnDestroy() override { Write("destroy"); }
  void Finish() { onComplete_.Invoke(this); }

 private:
  void Write(const std::string& what) {
    if (journal) journal->push_back(gameObject()->name() + " " + what);
  }
  Engine::Event<TaskBase*> onComplete_;
};

class SwitchRequirement : public TaskRequirement {
 public:
  bool holds = false;
  Engine::Event<TaskRequirement*>& OnComplete() override { return onComplete_; }
  bool IsRequirementCompleted() override { return holds; }
  void Complete() {
    holds = true;
    onComplete_.Invoke(this);
  }

 private:
  Engine::Event<TaskRequirement*> onComplete_;
};

class TaskTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartServices();
  }
  // The world goes before the services its objects point at.
  void TearDown() override {
    world.reset();
    StopServices();
    WorldTest::TearDown();
  }
  // Services as a new run has them; the store is kept.
  virtual void StartServices() {
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    locator->Register(globalData.get());
  }
  // Services that keep pointers to the saved state go first.
  virtual void StopServices() {
    locator.reset();
    globalData.reset();
  }
  // A new process on the same store.
  void Restart() {
    world.reset();
    StopServices();
    NewWorld();
    StartServices();
    controller = nullptr;
  }

  // A new process on an empty store.
  void FreshStart() {
    Engine::PlayerPrefs::DeleteAll();
    Restart();
    journal.clear();
  }

  Engine::Ptr<TaskController> NewController(const std::string& id = "test_tasks") {
    controller = Engine::GameObject::Create("Controller")->AddComponent<TaskController>();
    controller->uniqueID = id;
    return controller;
  }
  // A step as a child of the controller, listed with its save id.
  template <class T = ScriptedTask>
  Engine::Ptr<T> AddTask(const std::string& name, const std::string& saveId = {}) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(controller->transform(), false);
    auto task = go->template AddComponent<T>();
    if constexpr (std::is_base_of_v<ScriptedTask, T>) task->journal = &journal;
    controller->tasks.push_back({task, saveId.empty() ? name : saveId});
    return task;
  }
  // A step outside any list (nested in a chain or run by another step).
  template <class T = ScriptedTask>
  Engine::Ptr<T> NewTask(const std::string& name) {
    auto task = Engine::GameObject::Create(name)->template AddComponent<T>();
    if constexpr (std::is_base_of_v<ScriptedTask, T>) task->journal = &journal;
    return task;
  }
  void Run() {
    controller->ManualAwake();
    controller->ManualStart();
  }
  std::string Saved(const std::string& id = "test_tasks") const { return Engine::PlayerPrefs::GetString(id); }
  Infrastructure::Services::GlobalData::SaveData& Saves() { return *globalData->saveData; }

  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<Infrastructure::Services::GlobalData> globalData;
  Engine::Ptr<TaskController> controller;
  std::vector<std::string> journal;
};

}  // namespace TaskKit
