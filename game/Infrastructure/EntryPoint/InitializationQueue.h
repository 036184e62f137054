#pragma once
// An authored, ordered list of a scene's objects (and data assets) whose ManualAwake and then
// ManualStart run in list order. A queue is itself an owner, so queues nest.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Infrastructure {

class InitializationQueue : public Engine::Behaviour, public IManualAwakeOwner, public IManualStartOwner {
 public:
  std::vector<Engine::Ptr<Engine::GameObject>> manualAwakeOwnersEditor;
  std::vector<Engine::Ptr<Engine::GameObject>> manualStartOwnersEditor;
  std::vector<Engine::Ptr<Engine::DataAsset>> manualAwakeScriptableOwnersEditor;
  std::vector<Engine::Ptr<Engine::DataAsset>> manualStartScriptableOwnersEditor;
  std::vector<IManualAwakeOwner*> manualAwakeOwners;
  std::vector<IManualStartOwner*> manualStartOwners;

  // Builds the run-time lists (appending; run once per queue) and runs the awake pass.
  void ManualAwake() override;
  void ManualStart() override;

  // Authoring: drops entries that are missing, lack the interface or are the queue's own object.
  void OnValidate();
  void AddAllManualAwakeOwners();
  void AddAllManualStartOwners();
  void AddManualAwakeOwnersFromChildren();
  void AddManualStartOwnersFromChildren();
};

}  // namespace Infrastructure
