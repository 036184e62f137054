/*
 * Turns events from the mount area, the leave button and the scene loader into coroutines that put
 * a character on the cart or take it off. Entering the area starts waitRoutine, which ends in
 * Mount; Mount starts a coroutine of its own and leaves the boarding itself to the cart. Both
 * dismount paths begin with StopListening and later listen to the area again. The listensTo flags
 * mirror the subscriptions, and mountedCharacter tells the scene loader's handler whose ride it
 * would end.
 */
#include "game/Core/TrafficSystem/Cart/CartMountSpot.h"

#include "game/Core/Characters/ICharacter.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Interactions/InteractableAreaFillHelper.h"
#include "game/Core/TrafficSystem/Cart/CartController.h"
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TrafficSystem {

namespace Svc = ::Infrastructure::Services;
using ::Core::UI::Providers::DropVehicleUIProvider;
using ICharacter = ::Core::Characters::ICharacter;

void CartMountSpot::Awake() {
  if (!cart) cart = GetComponentInParent<CartController>();
  // A cart set up before this spot woke has already run Init.
  Init(cart.get());
}

void CartMountSpot::Init(CartController* owner) {
  // Awake and the cart can both get here, in either order; the first call does the set-up and a
  // later one changes nothing, not even the cart.
  if (inited_) return;
  inited_ = true;
  if (owner) cart = owner;
  if (!player)
    if (auto* factory = Svc::Service::Find<Svc::GameFactory>()) player = factory->Player();
  if (!mountAreaFillHelper && mountInteractableArea)
    mountAreaFillHelper = mountInteractableArea->GetComponent<::Core::Interactions::InteractableAreaFillHelper>();
  ListenToArea(true);
  if (mountInteractableArea && !listensToExit_) {
    mountInteractableArea->OnExitArea.Add(this, &CartMountSpot::MountArea_OnExitArea);
    listensToExit_ = true;
  }
  if (auto* loader = Svc::Service::Find<Svc::SceneLoader>()) {
    // Kept so that OnDestroy unsubscribes from the same loader it subscribed to.
    sceneLoader = loader;
    sceneLoader->OnLocationLoadStart.Add(this, &CartMountSpot::SceneLoader_OnLocationLoadStart);
  }
  SetMountedCollidersEnabled(false);
  if (progressBar) {
    progressBar->ChangeToRedBar(true);
    progressBar->HideImmediately();
  }
  if (messageBar) messageBar->HideImmediately();
}

void CartMountSpot::OnDestroy() {
  ListenToArea(false);
  if (listensToExit_ && mountInteractableArea)
    mountInteractableArea->OnExitArea.Remove(this, &CartMountSpot::MountArea_OnExitArea);
  listensToExit_ = false;
  // The click event is static and does not go away with the spot, so a spot destroyed during a
  // ride has to take its handler off here.
  ListenToLeaveButton(false);
  if (sceneLoader) sceneLoader->OnLocationLoadStart.Remove(this, &CartMountSpot::SceneLoader_OnLocationLoadStart);
}

void CartMountSpot::ListenToArea(bool listen) {
  // The flag makes repeated calls harmless: a second true adds no second handler, which would
  // otherwise start the wait twice per entry.
  if (!mountInteractableArea || listensToEnter_ == listen) return;
  if (listen) {
    mountInteractableArea->OnEnterArea.Add(this, &CartMountSpot::MountArea_OnEnterArea);
  } else {
    mountInteractableArea->OnEnterArea.Remove(this, &CartMountSpot::MountArea_OnEnterArea);
  }
  listensToEnter_ = listen;
}

void CartMountSpot::ListenToLeaveButton(bool listen) {
  if (listensToButton_ == listen) return;
  if (listen) {
    DropVehicleUIProvider::OnDropButtonClick.Add(this, &CartMountSpot::DropVehicleUIProvider_OnDropButtonClick);
  } else {
    DropVehicleUIProvider::OnDropButtonClick.Remove(this, &CartMountSpot::DropVehicleUIProvider_OnDropButtonClick);
  }
  listensToButton_ = listen;
}

bool CartMountSpot::IsPlayer(const ::Core::Characters::IInteractableObject* character) const {
  // Without the check on player, a null character would equal a missing player. The cast makes
  // both sides pointers to the same base, so the addresses can be compared.
  return player && character == static_cast<const ::Core::Characters::IInteractableObject*>(player.get());
}

void CartMountSpot::SetMountedCollidersEnabled(bool enabled) {
  for (const auto& collider : characterMountedColliders)
    if (collider) collider->SetEnabled(enabled);
}

void CartMountSpot::MountArea_OnEnterArea(::Core::Characters::IInteractableObject* character) {
  if (!IsPlayer(character) || !cart) return;
  if (cart->CanMountToCart(player->ItemsHolder())) {
    // A countdown left from an earlier entry is dropped, so one wait at most leads to Mount.
    StopCoroutine(waitRoutine);
    waitRoutine = StartCoroutine(WaitToMount());
    if (mountAreaFillHelper) mountAreaFillHelper->Fill(1.0f, waitTimeToMount);
  } else {
    if (messageBar) messageBar->Show();
    if (progressBar) progressBar->Show();
  }
}

void CartMountSpot::MountArea_OnExitArea(::Core::Characters::IInteractableObject* character) {
  if (!IsPlayer(character)) return;
  if (messageBar) messageBar->Hide();
  if (progressBar) progressBar->Hide(false);
  // Cancels only the countdown. Once WaitToMount has called Mount, the ride runs in a separate
  // coroutine that leaving the area does not stop.
  StopCoroutine(waitRoutine);
  // The ring empties in half the time it takes to fill: 0.5 seconds for a wait of 1.
  if (mountAreaFillHelper) mountAreaFillHelper->Fill(0.0f, waitTimeToMount * 0.5f);
}

Engine::Routine CartMountSpot::WaitToMount() {
  co_await Engine::WaitForSeconds{waitTimeToMount};
  if (player) Mount(player.get());
}

Engine::RoutineHandle CartMountSpot::Mount(ICharacter* character) {
  // Checked again after the wait, because another character may have taken the cart during the
  // countdown.
  if (!cart || !character || cart->IsBussy()) return {};
  return StartCoroutine(MountRoutine(character));
}

Engine::Routine CartMountSpot::MountRoutine(Engine::Ptr<ICharacter> character) {
  ::Core::UI::Providers::RvMoneyBoostUIProvider::Hide();
  // Set before the cart's routine is awaited, so a location load that starts while the player is
  // still boarding already finds a rider.
  mountedCharacter = character;
  co_await cart->MountRoutine(character);
  SetMountedCollidersEnabled(true);
  if (mountInteractableArea) mountInteractableArea->Hide();
  if (IsPlayer(character.get())) ListenToLeaveButton(true);
}

void CartMountSpot::StopListening() {
  // The enter handler goes before the area is shown again, so a character standing there cannot
  // start a new countdown through this spot.
  ListenToArea(false);
  ListenToLeaveButton(false);
  if (mountInteractableArea) {
    mountInteractableArea->SetIsInteractionEnabled(false);
    mountInteractableArea->Show();
  }
  SetMountedCollidersEnabled(false);
}

Engine::RoutineHandle CartMountSpot::Dismount(ICharacter* character) {
  if (!cart) return {};
  return StartCoroutine(DismountRoutine(character));
}

Engine::Routine CartMountSpot::DismountRoutine(Engine::Ptr<ICharacter> character) {
  StopListening();
  // The spot ignores entries during the whole way home and for kRearmSeconds after it, since Rearm
  // starts only when the cart's routine has ended.
  co_await cart->DismountRoutine(character);
  co_await Rearm();
}

Engine::Routine CartMountSpot::Rearm() {
  co_await Engine::WaitForSeconds{kRearmSeconds};
  ListenToArea(true);
  mountedCharacter = {};
}

void CartMountSpot::DismountImmediately() {
  StopListening();
  if (cart) cart->DismountImmediately();
  // If a Rearm is still pending, its own ListenToArea(true) later finds the flag set and does
  // nothing.
  ListenToArea(true);
  mountedCharacter = {};
}

void CartMountSpot::DropVehicleUIProvider_OnDropButtonClick() {
  if (player) Dismount(player.get());
  DropVehicleUIProvider::Hide();
}

void CartMountSpot::SceneLoader_OnLocationLoadStart(LocationKey key) {
  // An assistant's ride goes on through a location load, as does the player's when the post office
  // is loading.
  if (key == LocationKey::PO_Post_Office || !mountedCharacter || !IsPlayer(mountedCharacter.get())) return;
  DismountImmediately();
  DropVehicleUIProvider::Hide();
}

}  // namespace Core::TrafficSystem
