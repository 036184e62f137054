/*
 * Keeps one live marker per target in spawnedParts, from which lookups and the show and hide of
 * all markers work. AddTarget creates and initialises a marker before storing it; RemoveTarget
 * takes it out of the map at once and leaves RemoveRoutine to destroy it after its fade. A fading
 * marker is thus still on screen but no longer known to the layer.
 */
#include "game/Core/UI/TargetUI/ScreenMarkersUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/TargetUI/TargetUIPartBase.h"
#include "game/Core/UI/TargetUI/TargetUITargetBase.h"

namespace Core::UI::TargetUI {

Engine::UI::RectTransform* ScreenMarkersUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void ScreenMarkersUI::AddTarget(TargetUITargetBase* target, const Engine::Template& targetUIPrefab, const Callback& callback) {
  if (!target || !targetUIPrefab) return;
  auto part = Engine::Instantiate<TargetUIPartBase>(targetUIPrefab, uiPartParrent ? uiPartParrent.get() : transform());
  if (!part) {
    Engine::Log::Error("ScreenMarkersUI: the marker template has no TargetUIPartBase.", this);
    return;
  }
  part->OnShowTargetClick.Add(this, &ScreenMarkersUI::Part_OnShowTargetClick);
  part->Init(target);
  // The old marker must go before the new one is stored, because RemoveTarget looks up by target
  // and would otherwise drop the new one.
  if (spawnedParts.count(target)) RemoveTarget(target, nullptr);
  spawnedParts[target] = part;
  if (callback) callback(target, part.get());
}

void ScreenMarkersUI::RemoveTarget(TargetUITargetBase* target, const Callback& callback) {
  if (!target) return;
  auto it = spawnedParts.find(target);
  if (it == spawnedParts.end()) return;
  Engine::Ptr<TargetUIPartBase> part = it->second;
  spawnedParts.erase(it);
  if (!part) return;
  part->OnShowTargetClick.Remove(this, &ScreenMarkersUI::Part_OnShowTargetClick);
  if (callback) callback(target, part.get());
  // Hide comes before RemoveRoutine, which waits on IsHiding; unless the hide has set that flag,
  // the marker is destroyed without fading.
  part->Hide();
  StartCoroutine(RemoveRoutine(part));
}

Engine::Routine ScreenMarkersUI::RemoveRoutine(Engine::Ptr<TargetUIPartBase> part) {
  // Not the hide's completion: a marker destroyed or switched off mid-fade never completes it.
  while (part && part->IsHiding()) co_await Engine::NextFrame{};
  if (part) Engine::Object::Destroy(part->gameObject());
  // Markers still fading have already left the map, so two removed together each find it empty and
  // raise the event twice.
  if (spawnedParts.empty()) OnAllMarkersDestroy.Invoke();
}

void ScreenMarkersUI::ShowAllMarkers() {
  for (auto& [target, part] : spawnedParts)
    if (part) part->Show();
}

void ScreenMarkersUI::Interrupted() {
  // The entries stay in the map, so MarkerOf still finds these markers; destroying them takes
  // RemoveTarget.
  for (auto& [target, part] : spawnedParts)
    if (part) part->Hide();
}

TargetUIPartBase* ScreenMarkersUI::MarkerOf(const TargetUITargetBase* target) const {
  auto it = spawnedParts.find(target);
  return it == spawnedParts.end() ? nullptr : it->second.get();
}

void ScreenMarkersUI::OnDestroy() {
  for (auto& [target, part] : spawnedParts)
    if (part) part->OnShowTargetClick.Remove(this, &ScreenMarkersUI::Part_OnShowTargetClick);
}

// Nothing answers a show-target press yet.
void ScreenMarkersUI::Part_OnShowTargetClick(TargetUIPartBase*, TargetUITargetBase*) {}

}  // namespace Core::UI::TargetUI
