/*
 * Runs a cart ride from mounting to the return home, for a player or an assistant. Mounting a
 * player moves the carried items into the cart and hands steering to the cart's move controller;
 * an assistant instead gets the cart pulled in front and parented to it. Dismounting undoes this,
 * plays the way home, then frees the cart and restores its item filter. The mounted character, the
 * busy flag and the rigid body's kinematic state are shared by these routines, so their steps
 * depend on order.
 */
#include "game/Core/TrafficSystem/Cart/CartController.h"

#include "engine/core/Time.h"
#include "engine/dotnet/Numeric.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/Characters/IInteractorOwner.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerIKController.h"
#include "game/Core/Characters/Stats/IGlobalIncomeMultiplierStatValue.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/TrafficSystem/Cart/CartMountSpot.h"
#include "game/Core/TrafficSystem/Cart/CartMoveController.h"
#include "game/Core/TrafficSystem/Cart/CartSitSpot.h"
#include "game/Core/UI/CharacterUI/MaxItemsWarning.h"
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TrafficSystem {

using ::Core::Characters::CharacterType;
using ::Core::Characters::Player::Hero;
using ::Core::UI::Providers::DropVehicleUIProvider;
namespace Svc = ::Infrastructure::Services;
namespace Tw = Engine::Tweening;

namespace {
// Serves as test and cast in one: the result is null for no character and for one that is not a
// Hero.
Hero* AsPlayer(::Core::Characters::ICharacter* character) { return dynamic_cast<Hero*>(character); }
bool IsAssistant(const ::Core::Characters::ICharacter* character) {
  return character && character->Type() == CharacterType::Assistant;
}
}  // namespace

void CartController::Awake() {
  defaultParrent = transform()->parent();
  body = GetComponent<Engine::Rigidbody>();
  cameraController = Svc::Service::Find<Svc::CameraController>();
  // Money the cart runs over is the cart's to collect.
  if (cartInteractor) cartInteractor->Init(this);
  if (cartMoveController) cartMoveController->Init();
  if (cartMountSpot) cartMountSpot->Init(this);
  if (cartItemHolder) {
    // RestoreHolder puts this filter back after each ride, so it has to be read before a ride can
    // change it.
    defaultItemsFilter = cartItemHolder->InputItemsFilter();
    cartItemHolder->OnItemAdded.Add(this, &CartController::CartItemHolder_OnItemAdded);
    cartItemHolder->OnItemRemoved.Add(this, &CartController::CartItemHolder_OnItemRemoved);
    // Tells OnDestroy that there are handlers to remove.
    listensToHolder_ = true;
  }
  if (maxItemsWarning) maxItemsWarning->HideMaxItemsWarning();
}

void CartController::OnDestroy() {
  if (listensToHolder_ && cartItemHolder) {
    cartItemHolder->OnItemAdded.Remove(this, &CartController::CartItemHolder_OnItemAdded);
    cartItemHolder->OnItemRemoved.Remove(this, &CartController::CartItemHolder_OnItemRemoved);
  }
  listensToHolder_ = false;
}

bool CartController::IsMoving() const {
  // The comparison is strict: a relative speed of exactly 0.05 still counts as standing, as does a
  // cart without a move controller.
  return cartMoveController && cartMoveController->GetRelativeSpeed() > kMovingRelativeSpeed;
}

// Adds up the cells of the carried items, then tests space and kinds against the cart's filter.
// Two items of 2 cells need 4 free cells; with 3 free the answer is no, whatever the filter.
bool CartController::CanMountToCart(const ItemHolderBase* holder) const {
  if (!cartItemHolder) return false;
  int needed = 0;
  std::vector<Engine::Ptr<Item>> carried;
  if (holder) carried = holder->Items();
  for (const auto& item : carried)
    if (item) needed += item->CellSize();
  const int free = cartItemHolder->FreeSlotCount();
  const std::vector<::ItemType>& accepted = cartItemHolder->InputItemsFilter();
  auto accepts = [&accepted](::ItemType kind) {
    for (auto k : accepted)
      if (k == kind) return true;
    return false;
  };
  // With Any in the filter only the space matters, so the kinds are not looked at.
  if (accepts(::ItemType::Any) && free >= needed) return true;
  // A filter holding nothing but None turns away everyone, even a character with empty hands. An
  // empty filter differs: it admits empty hands but no item.
  if (accepts(::ItemType::None) && accepted.size() < 2) return false;
  if (free < needed) return false;
  for (const auto& item : carried)
    if (item && !accepts(item->Type())) return false;
  return true;
}

void CartController::MoveAllPlayerItemsToCart(ItemHolderBase* playerHolder) {
  if (!playerHolder || !cartItemHolder) return;
  for (const auto& item : playerHolder->Items()) {
    if (!item) continue;
    playerHolder->RemoveItem(item.get(), true, true, true);
    // The item belongs to the cart from here on; the tweens below only animate the change.
    cartItemHolder->AddItem(item.get(), true);
    Engine::Ptr<ItemHolderBase> holder = cartItemHolder;
    Engine::Ptr<Item> moved = item;
    Engine::Transform& t = *item->transform();
    // The item shrinks for 0.3 s, is put in its place while invisible, and grows for another 0.3
    // s. It is announced as available only then, about 0.6 s after the move. Holder and item are
    // tested again in each callback, as either may be gone by that time.
    Tw::DOScale(t, 0.0f, kItemScaleSeconds).SetEase(Tw::Ease::InBack).OnComplete([holder, moved] {
      if (!moved) return;
      if (holder) holder->ResetItemPosition(moved.get());
      Tw::DOScale(*moved->transform(), 1.0f, kItemScaleSeconds).OnComplete([holder, moved] {
        if (holder && moved) holder->InvokeOnItemAvailable(moved.get());
      });
    });
  }
}

Engine::RoutineHandle CartController::Mount(ICharacter* character) { return StartCoroutine(MountRoutine(character)); }

Engine::RoutineHandle CartController::Dismount(ICharacter* character) {
  return StartCoroutine(DismountRoutine(character));
}

Engine::Routine CartController::MountRoutine(Engine::Ptr<ICharacter> character) {
  // Listeners run before the busy flag and the mounted character are set, so they should rely on
  // the argument rather than ask the cart for its rider.
  OnMounted.Invoke(character.get());
  OnMounted_static.Invoke(character.get());
  ::Audio::AudioExtensions::Play(boxCartTakeSounds, transform());
  isBussy_ = true;
  currentMountedCharacter = character;
  if (IsAssistant(character.get())) {
    co_await TakeByAssistant(character);
    co_return;
  }
  Engine::Ptr<Hero> player(AsPlayer(character.get()));
  if (!player) co_return;
  characterType = CharacterType::Cart_Player;
  co_await Engine::NextFrame{};
  // The player may be destroyed while the routine is suspended, so it is tested again after each
  // wait before use.
  if (!player) co_return;
  if (cartMoveController) cartMoveController->SetIsWork(true);
  MoveAllPlayerItemsToCart(player->ItemsHolder());
  player->DisableInteractor();
  // Control stays off during the sit-down sequence and returns only after the cart's controller
  // has been put in place, so input does not drive the hero in between.
  player->DisableControl();
  if (cartSitSpot) co_await cartSitSpot->Mount(player);
  if (!player) co_return;
  player->SetCurrentMoveController(cartMoveController.get());
  player->EnableControl();
  if (auto* ik = player->HeroIkController()) ik->DisableInertia();
  // UICheck never ends by itself; stopping an earlier one keeps a second loop from running beside
  // it.
  StopCoroutine(uiCheckRoutine);
  uiCheckRoutine = StartCoroutine(UICheck());
  // Both ways of dismounting a player set the damping back to its default.
  if (cameraController) cameraController->ChangeFollowDamping(Engine::Vector3(0.0f));
}

Engine::Routine CartController::TakeByAssistant(Engine::Ptr<ICharacter> assistant) {
  characterType = CharacterType::Cart_Assistant;
  // The cart's own trigger speaks for the assistant while it pushes.
  if (auto* owner = dynamic_cast<::Core::Characters::IInteractorOwner*>(assistant.get())) owner->DisableInteractor();
  // The loop below writes the transform directly, which a simulated body would work against.
  if (body) {
    body->SetIsKinematic(true);
    body->SetInterpolation(Engine::RigidbodyInterpolation::None);
  }
  if (cartMoveController) cartMoveController->SetIsWork(false);
  const Engine::Vector3 startPosition = transform()->position();
  const Engine::Quaternion startRotation = transform()->rotation();
  // The mount spot's distance from the cart becomes the gap kept in front of the assistant;
  // without a mount spot it is zero.
  const float distance =
      cartMountSpot ? Engine::Distance(startPosition, cartMountSpot->transform()->position()) : 0.0f;
  for (float t = 0.0f; t < kTakeSeconds;) {
    co_await Engine::NextFrame{};
    if (!assistant || !assistant->SceneObject()) co_return;
    t += Engine::Time::deltaTime();
    Engine::Transform* by = assistant->SceneObject()->transform();
    const float fraction = t / kTakeSeconds;
    // The start is fixed but the target is read anew each frame, so the cart still arrives in
    // front of an assistant that walks on. After 0.25 s of the 0.5 s it is halfway.
    transform()->SetPosition(Engine::Lerp(startPosition, by->position() + by->forward() * distance, fraction));
    transform()->SetRotation(Engine::Slerp(startRotation, Engine::LookRotation(by->forward()), fraction));
  }
  // From here the cart follows through the hierarchy, with no further per-frame code.
  transform()->SetParent(assistant->SceneObject()->transform(), true);
  if (cartSitSpot) co_await cartSitSpot->EnableHandIK(assistant);
}

Engine::Routine CartController::UICheck() {
  while (true) {
    // Waiting for the end of the frame places the button by where the cart is after that frame's
    // movement.
    co_await Engine::WaitForEndOfFrame{};
    if (IsMoving()) {
      DropVehicleUIProvider::Hide();
    } else {
      DropVehicleUIProvider::Show();
    }
    if (dropUIPosition) DropVehicleUIProvider::UpdatePosition(dropUIPosition->position());
  }
}

Engine::Routine CartController::DismountRoutine(Engine::Ptr<ICharacter> character) {
  ::Audio::AudioExtensions::Play(boxCartReleaseSounds, transform());
  if (IsAssistant(character.get())) {
    // The rider is cleared at once, but the cart stays busy until FinishDismount, after the way
    // home.
    currentMountedCharacter = {};
    ReleaseBody();
    if (cartSitSpot) co_await cartSitSpot->DisableHandIK(character);
    // The cart must leave the assistant's hierarchy before GoHome, or the assistant's steps would
    // carry it along during the tweens.
    transform()->SetParent(defaultParrent.get(), true);
    co_await GoHome();
    FinishDismount(character.get());
  } else if (Engine::Ptr<Hero> player{AsPlayer(character.get())}) {
    currentMountedCharacter = {};
    StopCoroutine(uiCheckRoutine);
    player->DisableControl();
    if (cartSitSpot) {
      co_await cartSitSpot->Dismount(player);
    } else {
      player->LeaveVehicle();
    }
    if (player) {
      // The player can walk again before the cart sets off, and does not wait for its return.
      player->EnableControl();
      player->EnableInteractor();
    }
    co_await GoHome();
    if (cameraController) cameraController->ChangeFollowDampingToDefault();
    if (player)
      if (auto* ik = player->HeroIkController()) ik->EnableInertia();
    FinishDismount(character.get());
  }
  // Reached for any character, and after the dismount events, so their listeners still see the
  // holder as the ride left it.
  RestoreHolder();
}

// Does the clean-up of DismountRoutine without waiting and without GoHome. With nobody mounted,
// the events still go out with a null character and the holder is still restored.
void CartController::DismountImmediately() {
  Engine::Ptr<ICharacter> character = currentMountedCharacter;
  currentMountedCharacter = {};
  if (IsAssistant(character.get())) {
    ReleaseBody();
    // Started on the sit spot and not awaited, so the rest of the dismount goes on while the hands
    // are released.
    if (cartSitSpot) cartSitSpot->StartCoroutine(cartSitSpot->DisableHandIK(character));
    transform()->SetParent(defaultParrent.get(), true);
  } else if (Hero* player = AsPlayer(character.get())) {
    StopCoroutine(uiCheckRoutine);
    player->DisableControl();
    if (auto* ik = player->IkController()) ik->DisableCartHandIK();
    player->LeaveVehicle();
    player->EnableControl();
    player->EnableInteractor();
    if (cameraController) cameraController->ChangeFollowDampingToDefault();
    if (auto* ik = player->HeroIkController()) ik->EnableInertia();
  }
  FinishDismount(character.get());
  RestoreHolder();
}

void CartController::FinishDismount(ICharacter* character) {
  // Cleared before the events, so a listener finds the cart free.
  isBussy_ = false;
  OnDismounted.Invoke(character);
  OnDismounted_static.Invoke(character);
}

void CartController::RestoreHolder() {
  if (!cartItemHolder) return;
  cartItemHolder->SetItemsFilter(defaultItemsFilter);
  cartItemHolder->SetIsWork(true);
}

// Gives the body back to physics, undoing the kinematic state set by TakeByAssistant and GoHome.
void CartController::ReleaseBody() {
  if (!body) return;
  body->SetIsKinematic(false);
  body->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
}

// Takes about 1.1 s: 0.5 s to flatten, 0.1 s to move while flat, 0.5 s to rise again. Body and
// colliders are switched off for that time so the tweened cart neither reacts to things nor pushes
// them.
Engine::Routine CartController::GoHome() {
  Engine::Transform& t = *transform();
  if (body) body->SetIsKinematic(true);
  if (colliders) colliders->SetActive(false);
  Tw::DORotate(t, Engine::Vector3(0.0f, 180.0f, 0.0f), kHomeStepSeconds, Tw::RotateMode::WorldAxisAdd)
      .SetEase(Tw::Ease::InBack);
  Tw::DOScale(t, Engine::Vector3(1.0f, 0.0f, 1.0f), kHomeStepSeconds).SetEase(Tw::Ease::InBack);
  co_await Engine::WaitForSeconds{kHomeStepSeconds};

  // Without a dismount spot the cart rises again where it shrank, with the rotation it has at this
  // point.
  Engine::Vector3 homePosition = t.position();
  Engine::Quaternion homeRotation = t.rotation();
  if (cartDismountSpot) {
    homePosition = cartDismountSpot->transform()->position();
    homeRotation = cartDismountSpot->transform()->rotation();
  }
  if (cartInteractor) cartInteractor->Disable();
  Tw::DOMove(t, homePosition, kHomeJumpSeconds);
  // A turn of 181 degrees equals one of -179, so the shorter way back to the home rotation has one
  // definite direction; at exactly 180 both ways would be equally long.
  Tw::DORotateQuaternion(t, homeRotation * Engine::Euler(0.0f, 181.0f, 0.0f), kHomeJumpSeconds);
  if (cartInteractor) cartInteractor->Enable();
  co_await Engine::WaitForSeconds{kHomeJumpSeconds};

  Tw::DOScale(t, 1.0f, kHomeStepSeconds).SetEase(Tw::Ease::OutBack);
  Tw::DORotateQuaternion(t, homeRotation, 180.0f).SetSpeedBased(true).SetEase(Tw::Ease::OutBack);
  co_await Engine::WaitForSeconds{kHomeStepSeconds};

  if (colliders) colliders->SetActive(true);
  ReleaseBody();
}

void CartController::HandleCollect(::Core::Income::ResourceItem* resource,
                                   ::Infrastructure::Currencies::CurrencyType type, uint64_t value,
                                   const std::string& place) {
  float multiplier = 1.0f;
  ::Core::Characters::IGlobalIncomeMultiplierStatValue* stat = nullptr;
  // The multiplier stays 1 unless a rider is mounted and has the stat. An amount of 15 at 1.5
  // gives 22.5 and is credited as 22.
  if (currentMountedCharacter && currentMountedCharacter->TryGetStats(stat)) multiplier = stat->GlobalIncomeMultiplier();
  // As the hero credits it: a negative, NaN or out-of-range product credits nothing or the most.
  const uint64_t amount =
      Engine::Numeric::TruncateToUInt64(static_cast<double>(value) * static_cast<double>(multiplier));
  if (auto* store = Svc::Service::Find<::Infrastructure::Currencies::CurrencyDataStore>()) store->Add(type, amount, place);
  // Raised even when no store was found, and with the multiplied amount rather than the raw value.
  OnResourceCollected.Invoke(this, resource, type, amount, place);
}

void CartController::CartItemHolder_OnItemAdded(ItemHolderBase* holder, Item*) {
  // Tested after the add, so the warning appears with the item that fills the last space.
  if (holder && holder->IsFull() && maxItemsWarning) maxItemsWarning->ShowMaxItemsWarning();
}

void CartController::CartItemHolder_OnItemRemoved(ItemHolderBase*, Item*) {
  if (maxItemsWarning) maxItemsWarning->HideMaxItemsWarning();
}

}  // namespace Core::TrafficSystem
