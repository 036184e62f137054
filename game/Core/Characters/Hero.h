#pragma once
// The player's character on the player template. Its initialisation waits for the player's stats
// asset and fetches the services the hero works with before it reports back.
#include <functional>

#include "engine/assets/AssetReference.h"
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/Characters/IMoveController.h"
#include "game/Core/Characters/IMovableObject.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"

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

class CharacterItemHolder;

class Hero : public Engine::Behaviour,
             public IInteractableObject,
             public IMovableObject,
             public IItemHolderOwner,
             public IStatsOwner {
 public:
  // The player's level controller (on the player template); taken from the hero's own object when
  // the template does not set it.
  Engine::Ptr<::Core::Stars::PlayerLevelController> levelController;
  // The trigger that reports the hero to the areas it walks into; taken from the hero's own
  // object when the template does not set it.
  Engine::Ptr<::Core::Interactions::Interactor> interactor;
  // The carried stack; taken from the hero's object or its children when the template does not
  // set it.
  Engine::Ptr<CharacterItemHolder> itemsHolder;
  // The hero's own walking controller; taken from the hero's object when the template does not
  // set it.
  Engine::Ptr<IMoveController> moveController;
  CharacterType characterType = CharacterType::Player;

  void Awake() override;
  CharacterType Type() const override { return characterType; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  // Asks whatever carries the hero now, so riding a vehicle counts as moving.
  bool IsMoving() const override;
  ::Core::InteractableItems::ItemHolderBase* ItemsHolder() const override;
  // The loaded stats asset; none before Init has finished.
  Engine::Object* StatHolder() const override { return stats.get(); }
  IMoveController* CurrentMoveController() const { return currentMoveController.get(); }
  void SetCurrentMoveController(IMoveController* controller) { currentMoveController = controller; }
  IMoveController* DefaultMoveController() const { return moveController.get(); }

  // True while the player controls the hero: each frame the joystick then drives the hero's own
  // controller.
  bool IsWork() const { return isWork; }
  void EnableControl();
  void DisableControl();
  void Update() override;

  // The player's stats asset, loaded by Init.
  Engine::Assets::AssetReference statsReference;

  // The callback runs once the stats asset has loaded and the hero is set up; if the asset never
  // loads, it never runs.
  void Init(std::function<void()> callback);
  bool IsInited() const { return isInited; }
  AllSkinsData* SkinsData() const { return allSkinsData; }

 private:
  bool isInited = false;
  bool isWork = false;
  Engine::Ptr<IMoveController> currentMoveController;
  Engine::Ptr<Engine::Object> stats;
  AllSkinsData* allSkinsData = nullptr;
  ::Infrastructure::Services::SceneLoader* sceneLoader = nullptr;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  ::Infrastructure::Services::InputSystem* inputSystem = nullptr;
  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;
};

}  // namespace Core::Characters
