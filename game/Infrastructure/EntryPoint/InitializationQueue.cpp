#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

#include <algorithm>

namespace Infrastructure {

namespace {
template <class I>
I* OwnerOf(const Engine::Ptr<Engine::GameObject>& go) {
  if (!go) return nullptr;
  auto owner = go->GetComponent<I>();
  return owner.get();
}

template <class I>
void DropInvalid(std::vector<Engine::Ptr<Engine::GameObject>>& list, const Engine::GameObject* self) {
  std::erase_if(list, [&](const Engine::Ptr<Engine::GameObject>& go) {
    return !go || go.get() == self || OwnerOf<I>(go) == nullptr;
  });
}

template <class I>
void DropInvalidAssets(std::vector<Engine::Ptr<Engine::DataAsset>>& list) {
  std::erase_if(list, [](const Engine::Ptr<Engine::DataAsset>& a) { return !a || dynamic_cast<I*>(a.get()) == nullptr; });
}

template <class I>
void AppendOwners(std::vector<Engine::Ptr<Engine::GameObject>>& list, const std::vector<Engine::Ptr<Engine::GameObject>>& found,
                  const Engine::GameObject* self) {
  for (auto& go : found) {
    if (go.get() == self || OwnerOf<I>(go) == nullptr) continue;
    if (std::find(list.begin(), list.end(), go) != list.end()) continue;
    list.push_back(go);
  }
}

std::vector<Engine::Ptr<Engine::GameObject>> AllSceneObjects() {
  std::vector<Engine::Ptr<Engine::GameObject>> out;
  Engine::World::Current().VisitObjects([&](Engine::GameObject& go) { out.emplace_back(&go); }, true);
  return out;
}

std::vector<Engine::Ptr<Engine::GameObject>> Descendants(Engine::GameObject& self) {
  std::vector<Engine::Ptr<Engine::GameObject>> out;
  self.VisitHierarchy([&](Engine::GameObject& go) {
    if (&go != &self) out.emplace_back(&go);
  });
  return out;
}
}  // namespace

void InitializationQueue::ManualAwake() {
  for (auto& go : manualAwakeOwnersEditor)
    if (auto* o = OwnerOf<IManualAwakeOwner>(go)) manualAwakeOwners.push_back(o);
  for (auto& asset : manualAwakeScriptableOwnersEditor)
    if (auto* o = asset ? dynamic_cast<IManualAwakeOwner*>(asset.get()) : nullptr) manualAwakeOwners.push_back(o);
  for (auto& go : manualStartOwnersEditor)
    if (auto* o = OwnerOf<IManualStartOwner>(go)) manualStartOwners.push_back(o);
  for (auto& asset : manualStartScriptableOwnersEditor)
    if (auto* o = asset ? dynamic_cast<IManualStartOwner*>(asset.get()) : nullptr) manualStartOwners.push_back(o);
  // An owner's error ends the pass and reaches the caller.
  auto owners = manualAwakeOwners;
  for (auto* o : owners) o->ManualAwake();
}

void InitializationQueue::ManualStart() {
  auto owners = manualStartOwners;
  for (auto* o : owners) o->ManualStart();
}

void InitializationQueue::OnValidate() {
  DropInvalid<IManualAwakeOwner>(manualAwakeOwnersEditor, gameObject());
  DropInvalid<IManualStartOwner>(manualStartOwnersEditor, gameObject());
  DropInvalidAssets<IManualAwakeOwner>(manualAwakeScriptableOwnersEditor);
  DropInvalidAssets<IManualStartOwner>(manualStartScriptableOwnersEditor);
}

void InitializationQueue::AddAllManualAwakeOwners() {
  AppendOwners<IManualAwakeOwner>(manualAwakeOwnersEditor, AllSceneObjects(), gameObject());
}
void InitializationQueue::AddAllManualStartOwners() {
  AppendOwners<IManualStartOwner>(manualStartOwnersEditor, AllSceneObjects(), gameObject());
}
void InitializationQueue::AddManualAwakeOwnersFromChildren() {
  AppendOwners<IManualAwakeOwner>(manualAwakeOwnersEditor, Descendants(*gameObject()), gameObject());
}
void InitializationQueue::AddManualStartOwnersFromChildren() {
  AppendOwners<IManualStartOwner>(manualStartOwnersEditor, Descendants(*gameObject()), gameObject());
}

}  // namespace Infrastructure
