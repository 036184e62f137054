/*
 * Sets the hero up in two stages, then gates the joystick. Awake fills the references the template
 * left unset; Init loads the stats, stores the services, starts the helpers and raises isInited
 * just before it calls back. Control rests on isWork, which EnableControl and DisableControl
 * switch together with the current move controller and the input system, and which Update reads
 * before it passes the axis on.
 */
#include "game/Core/Characters/Hero.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Characters {

// Looks up only what is null, so a reference set on the template wins. The current controller is
// copied last, after moveController has been resolved.
void Hero::Awake() {
  if (!levelController) levelController = GetComponent<::Core::Stars::PlayerLevelController>();
  if (!interactor) interactor = GetComponent<::Core::Interactions::Interactor>();
  if (!itemsHolder) itemsHolder = GetComponentInChildren<CharacterItemHolder>(true);
  if (!moveController) moveController = GetComponent<IMoveController>();
  currentMoveController = moveController;
}

// Without a current controller the hero counts as standing still.
bool Hero::IsMoving() const {
  IMoveController* controller = currentMoveController.get();
  return controller && controller->IsMoving();
}

::Core::InteractableItems::ItemHolderBase* Hero::ItemsHolder() const { return itemsHolder.get(); }

// Acts on whatever carries the hero now, which may be a controller given to
// SetCurrentMoveController. Until Init has stored the input system, Update passes no axis on even
// with isWork true.
void Hero::EnableControl() {
  if (IMoveController* controller = currentMoveController.get()) controller->SetIsEnabled(true);
  isWork = true;
  ::Infrastructure::Services::InputSystem::InputEnable(true);
}

void Hero::DisableControl() {
  isWork = false;
  if (IMoveController* controller = currentMoveController.get()) controller->SetIsEnabled(false);
  ::Infrastructure::Services::InputSystem::InputEnable(false);
}

void Hero::Update() {
  if (!isWork || !inputSystem) return;
  // The own controller is fed even while a vehicle carries the hero; it is disabled then.
  if (IMoveController* controller = moveController.get()) controller->Move(inputSystem->Axis());
}

void Hero::Init(std::function<void()> callback) {
  Engine::Ptr<Hero> self(this);
  auto load = Engine::Assets::LoadAssetAsync<Engine::Object>(statsReference);
  load.OnCompleted([self, callback = std::move(callback)](const auto& handle) {
    // The load may end after the hero is gone, so the tracked pointer is tested before any member
    // is touched.
    if (!self) return;
    if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded) {
      Engine::Log::Error("The player's stats asset '" + self->statsReference.RuntimeKey() +
                             "' failed to load; the hero stays uninitialised.",
                         self.get());
      return;
    }
    // Stored before the helpers' Init calls, so StatHolder already returns the asset when they
    // receive the hero.
    self->stats = handle.Result();
    using ::Infrastructure::Services::Service;
    Service::SetTo(self->allSkinsData);
    Service::SetTo(self->inputSystem);
    Service::SetTo(self->sceneLoader);
    Service::SetTo(self->globalData);
    Service::SetTo(self->currencyDataStore);
    // The helpers the template carries, each told that it works for the hero.
    self->currentMoveController = self->moveController;
    if (self->interactor) self->interactor->Init(static_cast<IInteractableObject*>(self.get()));
    if (self->itemsHolder) self->itemsHolder->Init(self.get());
    if (self->levelController) self->levelController->Init(self.get());
    self->isInited = true;
    if (callback) callback();
  });
}

}  // namespace Core::Characters
