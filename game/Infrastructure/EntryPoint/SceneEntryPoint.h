#pragma once
// A scene's entry: runs the scene's root initialisation queue ahead of the scene's
// default-order components (execution order -100), unless driven from outside (manualInvoke).
#include <vector>

#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Infrastructure {

class SceneEntryPoint : public Engine::Behaviour {
 public:
  Engine::Ptr<InitializationQueue> initializationQueue;
  std::vector<Engine::Ptr<Engine::GameObject>> manualUpdateOwnersEditor;
  bool manualInvoke = false;
  std::vector<IManualUpdateOwner*> manualUpdateOwners;

  int ExecutionOrder() const override { return -100; }

  void AwakeHandle();
  void StartHandle();
  void UpdateHandle();
  InitializationQueue* GetInitializationQueue() const { return initializationQueue.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;

  // Authoring: the queue on the same object; drops update entries without an owner.
  void OnValidate();
  void AddAllManualUpdateOwners();

 private:
  InitializationQueue& Queue();
};

}  // namespace Infrastructure
