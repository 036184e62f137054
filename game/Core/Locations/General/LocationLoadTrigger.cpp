#include "game/Core/Locations/General/LocationLoadTrigger.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Locations {

namespace Svc = ::Infrastructure::Services;

void LocationLoadTrigger::OnEnable() { Subscribe(); }

void LocationLoadTrigger::Subscribe() {
  if (subscribedArea) return;
  if (!interactableArea) interactableArea = GetComponentInChildren<Core::Interactions::InteractableArea>(true);
  subscribedArea = interactableArea;
  if (!subscribedArea) return;
  subscribedArea->OnEnterArea.Add(this, &LocationLoadTrigger::InteractableArea_OnEnterArea);
  subscribedArea->OnExitArea.Add(this, &LocationLoadTrigger::InteractableArea_OnExitArea);
}

void LocationLoadTrigger::Start() {
  // Builders may add or set the zone after the component.
  Subscribe();
  if (!Svc::Service::Has<Svc::SceneLoader>()) {
    Engine::Log::Error("LocationLoadTrigger found no scene loader; the doorway loads nothing.", this);
    return;
  }
  Svc::Service::SetTo(sceneLoader);
  sceneLoader->OnLocationLoadEnd.Add(this, &LocationLoadTrigger::SceneLoader_OnLocationLoadEnd);
}

void LocationLoadTrigger::OnDisable() {
  if (subscribedArea) {
    subscribedArea->OnEnterArea.Remove(this, &LocationLoadTrigger::InteractableArea_OnEnterArea);
    subscribedArea->OnExitArea.Remove(this, &LocationLoadTrigger::InteractableArea_OnExitArea);
  }
  subscribedArea = nullptr;
  scaleTween.Kill();
}

void LocationLoadTrigger::OnDestroy() {
  if (sceneLoader) sceneLoader->OnLocationLoadEnd.Remove(this, &LocationLoadTrigger::SceneLoader_OnLocationLoadEnd);
}

void LocationLoadTrigger::Spawn() {
  gameObject()->SetActive(true);
  scaleTween.Kill();
  transform()->SetLocalScale(Engine::Vector3(0.0f));
  scaleTween = Engine::Tweening::DOScale(*transform(), 1.0f, kSpawnSeconds).SetEase(Engine::Tweening::Ease::OutBack);
}

void LocationLoadTrigger::Show() { gameObject()->SetActive(true); }

void LocationLoadTrigger::Hide() { gameObject()->SetActive(false); }

void LocationLoadTrigger::InteractableArea_OnEnterArea(Character* /*character*/) {
  // A second entry while the load runs would start a second unload and load of the same scenes.
  if (isLoading) return;
  if (!sceneLoader) {
    Engine::Log::Error("LocationLoadTrigger has no scene loader; the location is not loaded.", this);
    return;
  }
  isLoading = true;
  OnLocationLoadStart.Invoke(locationToLoad);
  sceneLoader->LoadLocation(locationToLoad, true);
}

// The load that has started goes on.
void LocationLoadTrigger::InteractableArea_OnExitArea(Character* /*character*/) {}

void LocationLoadTrigger::SceneLoader_OnLocationLoadEnd(LocationKey /*key*/) { isLoading = false; }

}  // namespace Core::Locations
