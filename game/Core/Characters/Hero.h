#pragma once
// The player's character on the player template. Its initialisation waits for the player's stats
// asset and fetches the services the hero works with before it reports back.
#include <functional>

#include "engine/assets/AssetReference.h"
#include "engine/core/Core.h"
#include "game/Core/Characters/IInteractableObject.h"

namespace Infrastructure::Services {
class SceneLoader;
class GlobalData;
class InputSystem;
}  // namespace Infrastructure::Services
namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::Stars {
class PlayerLevelController;
}  // namespace Core::Stars
namespace Core::Interactions {
class Interactor;
}
class AllSkinsData;

namespace Core::Characters {

class Hero : public Engine::Behaviour, public IInteractableObject {
 public:
  // The player's level controller (on the player template); taken from the hero's own object when
  // the template does not set it.
  Engine::Ptr<::Core::Stars::PlayerLevelController> levelController;
  // The trigger that reports the hero to the areas it walks into; taken from the hero's own
  // object when the template does not set it.
  Engine::Ptr<::Core::Interactions::Interactor> interactor;

  void Awake() override;
  CharacterType Type() const override { return CharacterType::Player; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }

  // The player's stats asset, loaded by Init.
  Engine::Assets::AssetReference statsReference;

  // The callback runs once the stats asset has loaded and the hero is set up; if the asset never
  // loads, it never runs.
  void Init(std::function<void()> callback);
  bool IsInited() const { return isInited; }
  AllSkinsData* SkinsData() const { return allSkinsData; }

 private:
  bool isInited = false;
  Engine::Ptr<Engine::Object> stats;
  AllSkinsData* allSkinsData = nullptr;
  ::Infrastructure::Services::SceneLoader* sceneLoader = nullptr;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  ::Infrastructure::Services::InputSystem* inputSystem = nullptr;
  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;
};

}  // namespace Core::Characters
