#pragma once
// The player's character: the one figure the joystick moves. It carries a stack of items, touches
// places through its trigger, wears the look the player chose, can ride vehicles and credits the
// money it picks up, multiplied by the global income stat. Made once per run by the game factory
// and kept across location loads; its initialisation waits for the player's stats asset.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Core.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Characters/ICanResourceCollect.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/Characters/IInteractorOwner.h"
#include "game/Core/Characters/IMoveController.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/InteractableItems/Tools/CharacterTransferableHelper.h"

namespace Infrastructure::Services {
class SceneLoader;
class GlobalData;
class InputSystem;
}  // namespace Infrastructure::Services
namespace Infrastructure::Currencies {
class ICurrencyDataStore;
}
namespace Core::Stars {
class PlayerLevelController;
}
namespace Core::Interactions {
class Interactor;
}
namespace Core::InteractableItems {
class ItemHolderBase;
namespace Items { class Item; }
}  // namespace Core::InteractableItems
namespace Core::StatsSystem::Stats::StatsHolders {
class PlayerStatsHolder;
}
class MaxItemsWarning;
namespace Core::UI {
class CharacterUI;
}  // namespace Core::UI
namespace Core::Locations {
class PlayerSaveHelper;
}
class AllSkinsData;

namespace Core::Characters {
class CharacterItemHolder;
class CharacterItemsHolderHelper;
class CharacterModel;
}  // namespace Core::Characters

namespace Core::Characters::Player {

class PlayerMoveController;
class PlayerIKController;
class PlayerEffects;

class Hero : public Engine::Behaviour,
             public ::Core::Characters::ICharacter,
             public ::Core::Characters::IInteractorOwner,
             public ::Core::Characters::ICanResourceCollect {
 public:
  // Raised with where the hero was put, without the ground offset.
  Engine::Event<Engine::Vector3> OnPositionChanged;
  OnResourcePickupedDelegate OnResourceCollected;
  CharacterType characterType = CharacterType::Player;
  // The loaded stats asset; none before Init has loaded it or when it is of another kind.
  Engine::Ptr<::Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder> playerStats;
  Engine::Assets::AssetReference playerStatsReference;
  // The parts of the template; each is taken from the hero's object or its children when the
  // template does not set it.
  Engine::Ptr<::Core::Locations::PlayerSaveHelper> playerSaveHelper;
  Engine::Ptr<Actors::CharacterAnimatorController> animator;
  Engine::Ptr<IMoveController> moveController;
  Engine::Ptr<::Core::Stars::PlayerLevelController> levelController;
  Engine::Ptr<PlayerMoveController> playerMoveController;
  Engine::Ptr<PlayerIKController> iKController;
  Engine::Ptr<::Core::Interactions::Interactor> interactor;
  Engine::Ptr<::Core::UI::CharacterUI> characterUI;
  Engine::Ptr<CharacterItemHolder> itemsHolder;
  Engine::Ptr<::Core::InteractableItems::Tools::CharacterToolController> toolController;
  Engine::Ptr<::Core::InteractableItems::Tools::CharacterTransferableHelper> transferableCharacterHelper;
  Engine::Ptr<CharacterModel> characterModel;
  Engine::Ptr<::MaxItemsWarning> maxItemsWarning;
  Engine::Ptr<PlayerEffects> playerEffects;
  Engine::Ptr<CharacterItemsHolderHelper> characterItemsHolderHelper;

  static constexpr float kGroundOffset = 0.2f;
  static constexpr float kTooHeavySeconds = 2.0f;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // The callback runs once the stats asset has loaded and the hero is set up; if the asset never
  // loads, it never runs.
  void Init(std::function<void()> callback);
  bool IsInited() const { return isInited; }

  // Contracts.
  CharacterType Type() const override { return characterType; }
  void SetType(CharacterType type) { characterType = type; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  // Asks whatever carries the hero now, so riding a vehicle counts as moving.
  bool IsMoving() const override;
  ::Core::InteractableItems::ItemHolderBase* ItemsHolder() const override;
  CharacterModel* Visual() const override { return characterModel.get(); }
  Engine::Object* StatHolder() const override;
  ::Core::InteractableItems::Tools::CharacterToolController* ToolController() const override { return toolController.get(); }
  Actors::CharacterAnimatorController* AnimatorController() const override { return animator.get(); }
  CharacterIKController* IkController() const override;
  PlayerIKController* HeroIkController() const { return iKController.get(); }
  ::Core::Interactions::Interactor* Interactor() const override { return interactor.get(); }
  void EnableInteractor() override { IInteractorOwner::EnableInteractor(); }
  void DisableInteractor() override { IInteractorOwner::DisableInteractor(); }
  OnResourcePickupedDelegate& OnResourceCollectedEvent() override { return OnResourceCollected; }
  // value x the global income multiplier, in double precision, truncated to a whole amount.
  void HandleCollect(::Core::Income::ResourceItem* resource, ::Infrastructure::Currencies::CurrencyType type,
                     uint64_t value, const std::string& place) override;

  ::Core::UI::CharacterUI* UI() const { return characterUI.get(); }
  ::Core::Locations::PlayerSaveHelper* PlayerSaveHelper() const { return playerSaveHelper.get(); }
  ::Core::Stars::PlayerLevelController* LevelController() const { return levelController.get(); }
  PlayerEffects* GetPlayerEffects() const { return playerEffects.get(); }
  ::Infrastructure::Currencies::ICurrencyDataStore* CurrencyDataStore() const { return currencyDataStore; }
  IMoveController* CurrentMoveController() const { return currentMoveController.get(); }
  void SetCurrentMoveController(IMoveController* controller) { currentMoveController = controller; }
  IMoveController* DefaultMoveController() const { return moveController.get(); }
  bool IsOnVehicle() const { return isOnVehicle; }
  AllSkinsData* SkinsData() const { return allSkinsData.get(); }

  // True while the player controls the hero: each frame the joystick then drives the hero's own
  // controller.
  bool IsWork() const { return isWork; }
  void EnableControl();
  void DisableControl();
  void Hide() { gameObject()->SetActive(false); }
  void Show() { gameObject()->SetActive(true); }
  void SmokeTrailControl(bool isEnabled);
  // Takes control away, puts the hero at the point and gives control back after the delay.
  void SetPosition(Engine::Transform* spawnPoint, float enableControlDelay, bool withGroundOffset);
  void ChangePosition(const Engine::Vector3& position, const Engine::Quaternion& rotation, bool withGroundOffset);
  void EnterVehicle(Engine::Transform* slot);
  void LeaveVehicle();
  void EnableFullBodyLookAt(Engine::Transform* target);
  void DisableFullBodyLookAt();
  void ClearItems();
  // The saved skin for the saved person, then the equipped accessories in order.
  void SetupSkin();

 private:
  void Subscribe();
  void Unsubscribe();
  void SceneLoader_OnLocationLoadStart(LocationKey key);
  void ItemsHolder_OnFirstItemAdded(::Core::InteractableItems::ItemHolderBase* holder, ::Core::InteractableItems::Items::Item* item);
  void ItemsHolder_OnLastItemRemoved(::Core::InteractableItems::ItemHolderBase* holder, ::Core::InteractableItems::Items::Item* item);
  void ItemsHolder_OnItemRemoved(::Core::InteractableItems::ItemHolderBase* holder, ::Core::InteractableItems::Items::Item* item);
  void ItemsHolder_OnItemAvailable(::Core::InteractableItems::ItemHolderBase* holder, ::Core::InteractableItems::Items::Item* item);
  void ItemsHolder_OnDetectIsHolderFull(::Core::InteractableItems::Items::Item* item);
  void ItemsHolder_OnDetectionCapacity(::Core::InteractableItems::Items::Item* item, bool fits);
  void GlobalData_OnSkinChanged(std::string skin);
  void GlobalData_OnPersonChanged(PersonType person);
  void GlobalData_OnAccessoriesChanged(std::vector<std::string>& accessories);

  bool isInited = false;
  bool isWork = false;
  bool isOnVehicle = false;
  bool subscribed = false;
  Engine::Ptr<IMoveController> currentMoveController;
  Engine::Ptr<Engine::Object> stats;
  // Services held weakly, so the hero never reaches one that went first.
  Engine::Ptr<AllSkinsData> allSkinsData;
  Engine::Ptr<::Infrastructure::Services::SceneLoader> sceneLoader;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
  ::Infrastructure::Services::InputSystem* inputService = nullptr;
  ::Infrastructure::Currencies::ICurrencyDataStore* currencyDataStore = nullptr;
};

}  // namespace Core::Characters::Player
