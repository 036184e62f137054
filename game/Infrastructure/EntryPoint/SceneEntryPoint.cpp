#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"

#include <algorithm>

namespace Infrastructure {

InitializationQueue& SceneEntryPoint::Queue() {
  if (!initializationQueue) {
    initializationQueue = GetComponent<InitializationQueue>();
    if (!initializationQueue) initializationQueue = gameObject()->AddComponent<InitializationQueue>();
  }
  return *initializationQueue;
}

void SceneEntryPoint::AwakeHandle() {
  for (auto& go : manualUpdateOwnersEditor) {
    if (!go) continue;
    if (auto owner = go->GetComponent<IManualUpdateOwner>()) manualUpdateOwners.push_back(owner.get());
  }
  Queue().ManualAwake();
}

void SceneEntryPoint::StartHandle() { Queue().ManualStart(); }

void SceneEntryPoint::UpdateHandle() {
  for (auto* o : manualUpdateOwners) o->ManualUpdate();
}

void SceneEntryPoint::Awake() {
  if (!manualInvoke) AwakeHandle();
}

void SceneEntryPoint::Start() {
  if (!manualInvoke) Queue().ManualStart();
}

void SceneEntryPoint::Update() {
  if (!manualInvoke) UpdateHandle();
}

void SceneEntryPoint::OnValidate() {
  initializationQueue = GetComponent<InitializationQueue>();
  std::erase_if(manualUpdateOwnersEditor, [](const Engine::Ptr<Engine::GameObject>& go) {
    return !go || !go->GetComponent<IManualUpdateOwner>();
  });
}

void SceneEntryPoint::AddAllManualUpdateOwners() {
  Engine::World::Current().VisitObjects(
      [&](Engine::GameObject& go) {
        if (!go.GetComponent<IManualUpdateOwner>()) return;
        Engine::Ptr<Engine::GameObject> p(&go);
        if (std::find(manualUpdateOwnersEditor.begin(), manualUpdateOwnersEditor.end(), p) == manualUpdateOwnersEditor.end())
          manualUpdateOwnersEditor.push_back(p);
      },
      true);
}

}  // namespace Infrastructure
