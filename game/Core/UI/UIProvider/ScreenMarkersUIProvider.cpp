#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"

#include "engine/core/Log.h"
#include "game/Core/UI/TargetUI/TargetUIPartBase.h"
#include "game/Core/UI/TargetUI/TargetUITargetBase.h"

namespace Core::UI::Providers {

ScreenMarkersUIProvider::~ScreenMarkersUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void ScreenMarkersUIProvider::AddTarget(Target* target, const Engine::Template& targetUIPrefab) {
  ScreenMarkersUIProvider* self = Instance;
  if (!self || !target) {
    Engine::Log::Error("ScreenMarkersUIProvider: no provider or no target; no marker is added.");
    return;
  }
  Engine::Ptr<Part> part;
  if (auto it = self->spawnedParts.find(target); it != self->spawnedParts.end() && it->second) {
    part = it->second;
  } else {
    part = Engine::Instantiate<Part>(targetUIPrefab);
    if (!part) {
      Engine::Log::Error("ScreenMarkersUIProvider: the marker template has no TargetUIPartBase.");
      return;
    }
    part->Init(target);
    self->spawnedParts[target] = part;
  }
  TargetUI_OnAddTargetComplete.Invoke(target, part.get());
}

void ScreenMarkersUIProvider::RemoveTarget(Target* target) {
  ScreenMarkersUIProvider* self = Instance;
  if (!self) return;
  auto it = self->spawnedParts.find(target);
  if (it == self->spawnedParts.end()) return;
  Engine::Ptr<Part> part = it->second;
  self->spawnedParts.erase(it);
  TargetUI_OnRemoveTargetComplete.Invoke(target, part.get());
  if (part) Engine::Object::Destroy(part->gameObject());
}

ScreenMarkersUIProvider::Part* ScreenMarkersUIProvider::MarkerOf(const Target* target) const {
  auto it = spawnedParts.find(target);
  return it == spawnedParts.end() ? nullptr : it->second.get();
}

}  // namespace Core::UI::Providers
