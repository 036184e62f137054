#pragma once
// Runs a queue of its own at its place in the scene's queue, so a location can group part of its
// initialisation.
#include "engine/core/Component.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Locations {

class LocationSetupHelper : public Engine::Behaviour, public ::Infrastructure::IInitializationQueueOwner {
 public:
  Engine::Ptr<::Infrastructure::InitializationQueue> initializationQueue;

  ::Infrastructure::InitializationQueue* InitializationQueue() const { return initializationQueue.get(); }
  ::Infrastructure::InitializationQueue* GetInitializationQueue() const override { return initializationQueue.get(); }
  void ManualAwake() override {
    if (initializationQueue) initializationQueue->ManualAwake();
  }
  void ManualStart() override {
    if (initializationQueue) initializationQueue->ManualStart();
  }
};

}  // namespace Core::Locations
