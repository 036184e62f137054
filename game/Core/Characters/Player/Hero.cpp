/*
 * Ties the hero's parts together and passes input, item, skin and scene events between them. Awake
 * finds the parts, then Init loads the stats asset and, once it arrives, fetches the services,
 * initialises the parts and subscribes to events. Update feeds the joystick to the hero's own move
 * controller, but only after Init has set the input service and EnableControl has set isWork. Two
 * controller pointers matter throughout: moveController is the hero's own, while
 * currentMoveController is whatever moves it now and is the one that IsMoving and the control
 * switches use.
 */
#include "game/Core/Characters/Player/Hero.h"

// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include "engine/assets/Assets.h"
#include "engine/dotnet/Numeric.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/CharacterItemsHolderHelper.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/Player/PlayerEffects.h"
#include "game/Core/Characters/Player/PlayerIKController.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/Tools/CharacterToolController.h"
#include "game/Core/InteractableItems/Tools/Tool.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Locations/Player/PlayerSaveHelper.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/CharacterUI/CharacterUI.h"
#include "game/Core/UI/CharacterUI/MaxItemsWarning.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Core/Wardrobe/PlayerLook.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Characters::Player {

namespace Svc = ::Infrastructure::Services;
using ::Core::InteractableItems::Items::Item;
using ::Core::InteractableItems::ItemHolderBase;

// Fills only the references that are still empty, so a part set on the template wins over the
// search.
void Hero::Awake() {
  if (!levelController) levelController = GetComponent<::Core::Stars::PlayerLevelController>();
  if (!interactor) interactor = GetComponentInChildren<::Core::Interactions::Interactor>(true);
  if (!itemsHolder) itemsHolder = GetComponentInChildren<CharacterItemHolder>(true);
  if (!playerMoveController) playerMoveController = GetComponent<PlayerMoveController>();
  // Must follow the playerMoveController lookup above: that part is preferred, and another
  // IMoveController on the object is taken only when there is none.
  if (!moveController) {
    moveController = playerMoveController ? Engine::Ptr<IMoveController>(playerMoveController.get())
                                          : GetComponent<IMoveController>();
  }
  if (!animator) animator = GetComponentInChildren<Actors::CharacterAnimatorController>(true);
  if (!iKController) iKController = GetComponentInChildren<PlayerIKController>(true);
  if (!characterModel) characterModel = GetComponentInChildren<CharacterModel>(true);
  if (!characterUI) characterUI = GetComponentInChildren<::Core::UI::CharacterUI>(true);
  if (!maxItemsWarning) maxItemsWarning = GetComponentInChildren<::MaxItemsWarning>(true);
  if (!playerEffects) playerEffects = GetComponent<PlayerEffects>();
  if (!toolController) toolController = GetComponent<::Core::InteractableItems::Tools::CharacterToolController>();
  if (!transferableCharacterHelper) {
    transferableCharacterHelper = GetComponentInChildren<::Core::InteractableItems::Tools::CharacterTransferableHelper>(true);
  }
  if (!playerSaveHelper) playerSaveHelper = GetComponent<::Core::Locations::PlayerSaveHelper>();
  if (!characterItemsHolderHelper) characterItemsHolderHelper = GetComponent<CharacterItemsHolderHelper>();
  // Set here as well as in Init, so IsMoving and the control switches already have a controller
  // while the stats are loading.
  currentMoveController = moveController;
}

// The handlers are bound to this object, so they have to be removed before it goes.
void Hero::OnDestroy() { Unsubscribe(); }

bool Hero::IsMoving() const {
  IMoveController* controller = currentMoveController.get();
  return controller && controller->IsMoving();
}

ItemHolderBase* Hero::ItemsHolder() const { return itemsHolder.get(); }

// Returns the loaded asset whatever its kind, unlike playerStats, which is empty when the cast in
// Init fails. It is null until the load completes.
Engine::Object* Hero::StatHolder() const { return stats.get(); }

CharacterIKController* Hero::IkController() const { return iKController.get(); }

// Scales the pick-up by the income stat, credits the result and announces it. With value 5 and a
// multiplier of 1.5 the product is 7.5, so 7 is credited and the fraction is lost.
void Hero::HandleCollect(::Core::Income::ResourceItem* resource, ::Infrastructure::Currencies::CurrencyType type,
                         uint64_t value, const std::string& place) {
  float multiplier = 1.0f;
  ::Core::Characters::IGlobalIncomeMultiplierStatValue* stat = nullptr;
  // Without the stat the multiplier stays 1 and the pick-up is credited at face value.
  if (TryGetStats(stat)) multiplier = stat->GlobalIncomeMultiplier();
  // In double precision: a single-precision value would drop the low coins of every pick-up above
  // 2^24. A negative, NaN or out-of-range product credits nothing or the most.
  const uint64_t amount =
      Engine::Numeric::TruncateToUInt64(static_cast<double>(value) * static_cast<double>(multiplier));
  if (currencyDataStore) currencyDataStore->Add(type, amount, place);
  // Listeners get the multiplied amount, not the value passed in.
  OnResourceCollected.Invoke(this, resource, type, amount, place);
}

// Acts on the current controller, not the hero's own: if a vehicle's controller has been set as
// current, that one is enabled and the hero's own stays as EnterVehicle left it.
void Hero::EnableControl() {
  if (IMoveController* controller = currentMoveController.get()) controller->SetIsEnabled(true);
  isWork = true;
  if (iKController) iKController->EnableInertia();
  Svc::InputSystem::InputEnable(true);
}

void Hero::DisableControl() {
  isWork = false;
  if (IMoveController* controller = currentMoveController.get()) controller->SetIsEnabled(false);
  if (iKController) iKController->DisableInertia();
  Svc::InputSystem::InputEnable(false);
  // Update returns early once isWork is false and no longer writes the move animation, so the
  // standing pose has to be set here or the hero would keep its last walking speed.
  if (animator) animator->PlayMoveAnimation(0.0f, false);
}

void Hero::Update() {
  // The input service stays null until Init's load completes, so enabling control earlier moves
  // nothing.
  if (!isWork || !inputService) return;
  IMoveController* controller = moveController.get();
  if (!controller) return;
  // The own controller is fed even while a vehicle carries the hero; it is disabled then.
  controller->Move(inputService->Axis());
  // Speed is read after Move, so the animation follows the controller's state after this frame's
  // input.
  if (animator) animator->PlayMoveAnimation(controller->GetRelativeSpeed(), controller->IsMoving());
}

void Hero::SmokeTrailControl(bool isEnabled) {
  if (!playerEffects) return;
  if (isEnabled) {
    playerEffects->PlaySmokeTrail();
  } else {
    playerEffects->StopSmokeTrail();
  }
}

// A null spawn point leaves the hero where it is, but control is still taken away and given back
// after the delay.
void Hero::SetPosition(Engine::Transform* spawnPoint, float enableControlDelay, bool withGroundOffset) {
  SmokeTrailControl(false);
  // Comes before the position is written: on foot this also switches off the character controller,
  // so it is not active while the transform jumps.
  DisableControl();
  if (spawnPoint) ChangePosition(spawnPoint->position(), spawnPoint->localRotation(), withGroundOffset);
  Engine::Ptr<Hero> self(this);
  Engine::Tweening::DOVirtual::DelayedCall(enableControlDelay, [self] {
    // The hero may be destroyed during the delay; the pointer is then empty and nothing is
    // touched.
    if (!self) return;
    self->EnableControl();
    self->SmokeTrailControl(true);
  });
}

void Hero::ChangePosition(const Engine::Vector3& position, const Engine::Quaternion& rotation, bool withGroundOffset) {
  // Only the transform is raised. For a position with y = 1.0 and the offset on, the hero stands
  // at 1.2 while the camera and the listeners below are given 1.0.
  transform()->SetPosition(withGroundOffset ? position + Engine::Vec3::up * kGroundOffset : position);
  transform()->SetRotation(rotation);
  if (Svc::Service::Has<Svc::CameraController>()) Svc::Service::Get<Svc::CameraController>()->ForceCameraPosition(position);
  OnPositionChanged.Invoke(position);
}

// Seats the hero exactly on the slot and switches off its own controller. It does not change
// currentMoveController; for IsMoving to follow the vehicle, the vehicle's controller must be set
// through SetCurrentMoveController.
void Hero::EnterVehicle(Engine::Transform* slot) {
  transform()->SetParent(slot, false);
  // Zeroed after the parent is set, because local values are relative to the parent; done before,
  // they would not refer to the slot.
  transform()->SetLocalPosition(Engine::Vector3(0.0f));
  transform()->SetLocalRotation(Engine::Quat::identity);
  if (moveController) moveController->SetIsEnabled(false);
  isOnVehicle = true;
}

void Hero::LeaveVehicle() {
  // Keeps the world position, so the hero steps off where the vehicle stands.
  transform()->SetParent(nullptr, true);
  // Riding made the hero a child of the slot, and so part of that object's scene. Once detached it
  // has to be marked again, or the next location load would destroy it.
  Engine::Object::DontDestroyOnLoad(gameObject());
  if (moveController) moveController->SetIsEnabled(true);
  // Undoes any SetCurrentMoveController made for the ride, so IsMoving and the control switches
  // address the hero's own controller again.
  currentMoveController = moveController;
  isOnVehicle = false;
}

// Goes to the hero's own controller even during a ride, and asks for no callback.
void Hero::EnableFullBodyLookAt(Engine::Transform* target) {
  if (moveController) moveController->EnableFullBodyLookAt(target, nullptr);
}

void Hero::DisableFullBodyLookAt() {
  if (moveController) moveController->DisableLookAtTarget();
}

void Hero::ClearItems() {
  if (itemsHolder) itemsHolder->RemoveAll();
}

void Hero::SetupSkin() {
  // The skin data and the saved data come from Init, so a call before the load completes changes
  // nothing.
  if (!characterModel || !allSkinsData || !globalData) return;
  ::Core::Wardrobe::PlayerLook::Apply(*characterModel, *allSkinsData, *globalData, this);
}

void Hero::Init(std::function<void()> callback) {
  // The slot count follows the stats, which the hero loads first.
  if (characterItemsHolderHelper) characterItemsHolderHelper->IsExternalControll = true;
  Engine::Ptr<Hero> self(this);
  auto load = Engine::Assets::LoadAssetAsync<Engine::Object>(playerStatsReference);
  load.OnCompleted([self, callback = std::move(callback)](const auto& handle) {
    // The load can finish after the hero is destroyed; the callback is then dropped too.
    if (!self) return;
    if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded) {
      Engine::Log::Error("The player's stats asset '" + self->playerStatsReference.RuntimeKey() +
                             "' failed to load; the hero stays uninitialised.",
                         self.get());
      return;
    }
    // Stored before the parts are initialised, because some look up their stats through the hero:
    // PlayerMoveController::Init does so and falls back to defaults for what it cannot find.
    self->stats = handle.Result();
    self->playerStats = dynamic_cast<::Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder*>(self->stats.get());
    // The services come before SetupSkin and Subscribe, which skip whatever is still null.
    Svc::Service::SetTo(self->allSkinsData);
    Svc::Service::SetTo(self->inputService);
    Svc::Service::SetTo(self->sceneLoader);
    Svc::Service::SetTo(self->globalData);
    ::Infrastructure::Currencies::CurrencyDataStore* store = nullptr;
    // Fetched into a local of the concrete class, since the member has only the interface type and
    // the lookup goes by the type it is given.
    Svc::Service::SetTo(store);
    self->currencyDataStore = store;
    self->currentMoveController = self->moveController;
    // The parts of the template, each told that it works for the hero, in this order.
    if (self->interactor) self->interactor->Init(static_cast<IInteractableObject*>(self.get()));
    if (self->itemsHolder) self->itemsHolder->Init(self.get());
    if (self->levelController) self->levelController->Init(self.get());
    if (self->playerMoveController) self->playerMoveController->Init(*self);
    if (self->toolController) self->toolController->Init(self.get());
    if (self->transferableCharacterHelper) self->transferableCharacterHelper->Init();
    if (self->characterItemsHolderHelper) self->characterItemsHolderHelper->Init();
    // Applies the saved look once; from Subscribe on, changes to the saved data apply it again.
    self->SetupSkin();
    self->Subscribe();
    // Set before the callback, so code run from it already sees IsInited() as true.
    self->isInited = true;
    if (callback) callback();
  });
}

void Hero::Subscribe() {
  // The flag makes a second call do nothing; otherwise each handler would be added twice and run
  // twice per event.
  if (subscribed) return;
  subscribed = true;
  if (sceneLoader) sceneLoader->OnLocationLoadStart.Add(this, &Hero::SceneLoader_OnLocationLoadStart);
  if (itemsHolder) {
    itemsHolder->OnFirstItemAdded.Add(this, &Hero::ItemsHolder_OnFirstItemAdded);
    itemsHolder->OnLastItemRemoved.Add(this, &Hero::ItemsHolder_OnLastItemRemoved);
    itemsHolder->OnItemRemoved.Add(this, &Hero::ItemsHolder_OnItemRemoved);
    itemsHolder->OnItemAvailable.Add(this, &Hero::ItemsHolder_OnItemAvailable);
    itemsHolder->OnDetectionCapacity.Add(this, &Hero::ItemsHolder_OnDetectionCapacity);
    itemsHolder->OnDetectIsHolderFull.Add(this, &Hero::ItemsHolder_OnDetectIsHolderFull);
  }
  if (globalData) {
    globalData->saveData->playerEquippedSkin.OnValueChanged.Add(this, &Hero::GlobalData_OnSkinChanged);
    globalData->saveData->selectedPerson.OnValueChanged.Add(this, &Hero::GlobalData_OnPersonChanged);
    globalData->saveData->playerEquippedAccessories.OnCollectionChanged.Add(this, &Hero::GlobalData_OnAccessoriesChanged);
  }
}

// Mirrors Subscribe: a handler added there must be removed here as well. Services that went first
// read as null and are skipped.
void Hero::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (sceneLoader) sceneLoader->OnLocationLoadStart.Remove(this, &Hero::SceneLoader_OnLocationLoadStart);
  if (itemsHolder) {
    itemsHolder->OnFirstItemAdded.Remove(this, &Hero::ItemsHolder_OnFirstItemAdded);
    itemsHolder->OnLastItemRemoved.Remove(this, &Hero::ItemsHolder_OnLastItemRemoved);
    itemsHolder->OnItemRemoved.Remove(this, &Hero::ItemsHolder_OnItemRemoved);
    itemsHolder->OnItemAvailable.Remove(this, &Hero::ItemsHolder_OnItemAvailable);
    itemsHolder->OnDetectionCapacity.Remove(this, &Hero::ItemsHolder_OnDetectionCapacity);
    itemsHolder->OnDetectIsHolderFull.Remove(this, &Hero::ItemsHolder_OnDetectIsHolderFull);
  }
  if (globalData) {
    globalData->saveData->playerEquippedSkin.OnValueChanged.Remove(this, &Hero::GlobalData_OnSkinChanged);
    globalData->saveData->selectedPerson.OnValueChanged.Remove(this, &Hero::GlobalData_OnPersonChanged);
    globalData->saveData->playerEquippedAccessories.OnCollectionChanged.Remove(this, &Hero::GlobalData_OnAccessoriesChanged);
  }
}

// The hero outlives the location, so its pile is emptied as soon as a load starts and does not
// travel along.
void Hero::SceneLoader_OnLocationLoadStart(LocationKey /*key*/) { ClearItems(); }

void Hero::ItemsHolder_OnFirstItemAdded(ItemHolderBase* /*holder*/, Item* item) {
  // A tool goes into a hand, not onto a carried pile.
  if (!item || dynamic_cast<::Core::InteractableItems::Tools::Tool*>(item)) return;
  // Hands grip the sides of the item; without an authored bounds object its own width stands in.
  const Engine::Transform* extent = item->Bounds() ? item->Bounds() : item->transform();
  const float width = extent->localScale().x;
  // The IK takes half the width, the distance from the item's middle to each hand: an item 0.6
  // wide gives 0.3.
  if (iKController) iKController->EnableHandsCarryIK(width * 0.5f);
  if (animator) animator->PlayCarryAnimation(true);
}

void Hero::ItemsHolder_OnLastItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  if (iKController) iKController->DisableHandsCarryIK();
  if (animator) animator->PlayCarryAnimation(false);
}

void Hero::ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* /*item*/) {
  if (!maxItemsWarning || !holder) return;
  if (holder->FreeSlotCount() > 0) {
    maxItemsWarning->HideMaxItemsWarning();
  } else {
    // The same label also shows "too heavy", so the text is set again before showing.
    maxItemsWarning->SetWarningText("max");
    maxItemsWarning->ShowMaxItemsWarning();
  }
}

void Hero::ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* /*item*/) {
  if (!maxItemsWarning || !holder) return;
  // Removing an item need not free a slot, so the count is read again: at 0 the warning is shown,
  // at 1 it is hidden.
  if (holder->FreeSlotCount() <= 0) {
    maxItemsWarning->ShowMaxItemsWarning();
  } else {
    maxItemsWarning->HideMaxItemsWarning();
  }
}

void Hero::ItemsHolder_OnDetectIsHolderFull(Item* item) {
  // The hero carries one kind at a time: offered another, it drops what it holds, unless
  // something held must not be dropped.
  if (!itemsHolder || !item || itemsHolder->IsEmpty()) return;
  Engine::Ptr<Item> first = itemsHolder->GetFirstItem();
  // The first item stands for the whole pile. Holding kind A and offered A, nothing happens;
  // offered B, all of A is dropped, but a single non-removable item keeps the entire pile.
  if (!first || first->Type() == item->Type() || itemsHolder->HasNonRemovableItem()) return;
  itemsHolder->RemoveAll();
}

void Hero::ItemsHolder_OnDetectionCapacity(Item* item, bool fits) {
  // Runs before the warning is chosen, because it may empty the holder.
  ItemsHolder_OnDetectIsHolderFull(item);
  if (!maxItemsWarning || !itemsHolder) return;
  // The fits value was worked out before the drop above. If the hero held A and was offered a B
  // that did not fit, the pile is now gone, so an empty holder hides the warning even though fits
  // is false.
  if (fits || itemsHolder->IsEmpty()) {
    maxItemsWarning->HideMaxItemsWarning();
  } else {
    maxItemsWarning->SetWarningText("too heavy");
    maxItemsWarning->ShowMaxItemsWarning(kTooHeavySeconds);
  }
}

// The three handlers ignore the value they are given: SetupSkin rebuilds the whole look from the
// saved data, so skin, person and accessories stay consistent.
void Hero::GlobalData_OnSkinChanged(std::string /*skin*/) { SetupSkin(); }
void Hero::GlobalData_OnPersonChanged(PersonType /*person*/) { SetupSkin(); }
void Hero::GlobalData_OnAccessoriesChanged(std::vector<std::string>& /*accessories*/) { SetupSkin(); }

}  // namespace Core::Characters::Player
