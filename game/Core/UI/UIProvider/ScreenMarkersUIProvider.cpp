/*
 * Keeps one markers layer alive for as long as targets need it. AddTarget makes the layer on
 * demand and passes each target on to it, RemoveTarget asks it to drop one, and the layer's own
 * OnAllMarkersDestroy event leads to its removal. Completion callbacks from the layer are passed
 * on through the static events, so listeners need no reference to a layer that comes and goes.
 */
#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/TargetUI/ScreenMarkersUI.h"
#include "game/Core/UI/TargetUI/TargetUIPartBase.h"
#include "game/Core/UI/TargetUI/TargetUITargetBase.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"

namespace Core::UI::Providers {

using ::Core::UI::TargetUI::ScreenMarkersUI;

ScreenMarkersUIProvider::~ScreenMarkersUIProvider() {
  // A provider that woke later has taken over Instance; destroying the older one must not clear
  // it.
  if (Instance == this) Instance = nullptr;
}

void ScreenMarkersUIProvider::AddTarget(Target* target, const Engine::Template& targetUIPrefab) {
  ScreenMarkersUIProvider* self = Instance;
  if (!self) {
    Engine::Log::Warning("ScreenMarkersUIProvider is not awake; no marker is added.");
    return;
  }
  if (!self->spawnedScreenMarkersUI) {
    self->spawnedScreenMarkersUI = SpawnWindow<ScreenMarkersUI>(self->screenMarkersUIPrefab, self->generalOrder);
    if (!self->spawnedScreenMarkersUI) {
      // The slot is still empty here, so the next AddTarget tries the template again.
      Engine::Log::Error("ScreenMarkersUIProvider has no markers layer template; no marker is added.", self);
      return;
    }
    // Made away from the root and moved under it in place, the layer is put back over its whole
    // draw-order layer: markers stand at screen points and test them against it.
    if (auto* rect = self->spawnedScreenMarkersUI->RectTransform()) {
      rect->SetAnchoredPosition({0.0f, 0.0f});
      rect->SetSizeDelta({0.0f, 0.0f});
    }
    // Subscribed in the creation branch, so a layer gets one subscription however many targets
    // follow: with targets A and B, A makes the layer and subscribes, B goes straight to the
    // AddTarget call below.
    self->spawnedScreenMarkersUI->OnAllMarkersDestroy.Add(self, &ScreenMarkersUIProvider::ScreenMarkersUI_OnAllMarkersDestroy);
  }
  self->spawnedScreenMarkersUI->AddTarget(target, targetUIPrefab,
                                          [](Target* t, Part* p) { TargetUI_OnAddTargetComplete.Invoke(t, p); });
  self->spawnedScreenMarkersUI->ShowAllMarkers();
}

void ScreenMarkersUIProvider::RemoveTarget(Target* target) {
  ScreenMarkersUIProvider* self = Instance;
  if (!self || !self->spawnedScreenMarkersUI) return;
  // The layer is not despawned here even for the last target; that waits for OnAllMarkersDestroy.
  self->spawnedScreenMarkersUI->RemoveTarget(target,
                                             [](Target* t, Part* p) { TargetUI_OnRemoveTargetComplete.Invoke(t, p); });
}

void ScreenMarkersUIProvider::ScreenMarkersUI_OnAllMarkersDestroy() {
  ScreenMarkersUI* layer = spawnedScreenMarkersUI.get();
  if (!layer) return;
  // Pairs with the Add made at creation. Despawn then empties the slot, so a later AddTarget
  // builds and subscribes a new layer.
  layer->OnAllMarkersDestroy.Remove(this, &ScreenMarkersUIProvider::ScreenMarkersUI_OnAllMarkersDestroy);
  Despawn(spawnedScreenMarkersUI);
}

ScreenMarkersUIProvider::Part* ScreenMarkersUIProvider::MarkerOf(const Target* target) const {
  return spawnedScreenMarkersUI ? spawnedScreenMarkersUI->MarkerOf(target) : nullptr;
}

}  // namespace Core::UI::Providers
