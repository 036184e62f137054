#pragma once
// The doorway between locations: an admitted character walking into its zone loads another location
// behind the loading screen. Its building shows, hides or spawns it with an appearance.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Characters/IInteractableObject.h"

namespace Infrastructure::Services {
class SceneLoader;
}
namespace Core::Interactions {
class InteractableArea;
}

namespace Core::Locations {

class LocationLoadTrigger : public Engine::Behaviour {
 public:
  using Character = Core::Characters::IInteractableObject;

  static constexpr float kSpawnSeconds = 0.5f;

  // Left unset, the first one among the children; its mask decides who can use the doorway.
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;
  LocationKey locationToLoad = LocationKey::None;
  // Raised just before the load starts.
  Engine::Event<LocationKey> OnLocationLoadStart;

  void Spawn();
  void Show();
  void Hide();

  // True from the entry that started a load until that load has ended.
  bool IsLoading() const { return isLoading; }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void InteractableArea_OnEnterArea(Character* character);
  void InteractableArea_OnExitArea(Character* character);
  void SceneLoader_OnLocationLoadEnd(LocationKey key);

  Engine::Ptr<::Infrastructure::Services::SceneLoader> sceneLoader;
  Engine::Ptr<Core::Interactions::InteractableArea> subscribedArea;
  Engine::Tweening::Tween scaleTween;
  bool isLoading = false;
};

}  // namespace Core::Locations
