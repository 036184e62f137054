#include "engine/core/GameObject.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Infrastructure {

namespace {
// One runner per world: a new world (a restarted game) gets a new runner.
struct RunnerSystem : Engine::WorldSystem {
  Engine::Ptr<CoroutineRunner> runner;
};
}  // namespace

CoroutineRunner& CoroutineRunner::Instance() {
  auto& sys = Engine::World::Current().System<RunnerSystem>();
  if (!sys.runner) {
    auto go = Engine::GameObject::Create("Coroutine Runner");
    Engine::Object::DontDestroyOnLoad(go.get());
    sys.runner = go->AddComponent<CoroutineRunner>();
  }
  return *sys.runner;
}

Engine::RoutineHandle CoroutineRunner::StartRoutine(Engine::Routine routine, Engine::Component* owner) {
  Engine::Component* host = owner ? owner : &Instance();
  return host->StartCoroutine(std::move(routine));
}

void CoroutineRunner::StopRoutine(const Engine::RoutineHandle& routine, Engine::Component* owner) {
  (void)owner;  // a handle knows its host
  Engine::StopRoutine(routine);
}

Engine::RoutineHandle CoroutineRunner::StartRoutine(const std::string& saveKey, Engine::Routine routine,
                                                    Engine::Component* owner) {
  Engine::RoutineHandle handle = StartRoutine(std::move(routine), owner);
  auto& started = Instance().startedCoroutines;
  if (started.count(saveKey)) {
    StopRoutine(handle, owner);
    return {};
  }
  started[saveKey] = handle;
  return handle;
}

void CoroutineRunner::StopRoutine(const std::string& saveKey, Engine::Component* owner) {
  auto& started = Instance().startedCoroutines;
  auto it = started.find(saveKey);
  if (it == started.end()) return;
  Engine::RoutineHandle handle = it->second;
  started.erase(it);
  StopRoutine(handle, owner);
}

bool CoroutineRunner::IsHasStartedCoroutine(const std::string& saveKey) {
  return Instance().startedCoroutines.count(saveKey) > 0;
}

}  // namespace Core::Infrastructure
