#pragma once
// The cart's mount area and the sequences around a ride. The player mounts by standing in the area
// for waitTimeToMount seconds (a player who may not mount sees a message and a red bar instead);
// assistants call Mount with themselves. A dismount sends the cart home and listens to the area
// again a second later. Loading another location than the post office ends a player's ride at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/LocationKey.h"

namespace Core::Characters {
class ICharacter;
class IInteractableObject;
namespace Player {
class Hero;
}
}  // namespace Core::Characters
namespace Core::Interactions {
class InteractableArea;
class InteractableAreaFillHelper;
}  // namespace Core::Interactions
class MessageBar;
namespace Core::UI {
class ProgressBar;
}  // namespace Core::UI
namespace Infrastructure::Services {
class SceneLoader;
}

namespace Core::TrafficSystem {

class CartController;

class CartMountSpot : public Engine::Behaviour {
 public:
  // Seconds after which re-entries of the area count again once the cart is home.
  static constexpr float kRearmSeconds = 1.0f;

  float waitTimeToMount = 1.0f;
  // Enabled only while somebody rides.
  std::vector<Engine::Ptr<Engine::Collider>> characterMountedColliders;
  Engine::Ptr<::Core::Interactions::InteractableArea> mountInteractableArea;
  // The area's progress ring; the first one on the area's object when left empty.
  Engine::Ptr<::Core::Interactions::InteractableAreaFillHelper> mountAreaFillHelper;
  Engine::Ptr<::MessageBar> messageBar;
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  // The cart this spot belongs to; the first one among the parents when left empty.
  Engine::Ptr<CartController> cart;
  // The player; the game factory's when left empty.
  Engine::Ptr<::Core::Characters::Player::Hero> player;
  Engine::Ptr<::Core::Characters::ICharacter> mountedCharacter;
  Engine::RoutineHandle waitRoutine;

  ::Core::Interactions::InteractableArea* MountInteractableArea() const { return mountInteractableArea.get(); }

  // Set-up, run once by the cart (or at the spot's own awake when no cart does).
  void Init(CartController* owner);

  // Starts the mount of the character and answers a handle to wait on; an empty handle when the
  // spot has no cart or the cart already has a rider.
  Engine::RoutineHandle Mount(::Core::Characters::ICharacter* character);
  Engine::RoutineHandle Dismount(::Core::Characters::ICharacter* character);
  // Ends a ride at once, without the way home.
  void DismountImmediately();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine MountRoutine(Engine::Ptr<::Core::Characters::ICharacter> character);
  Engine::Routine DismountRoutine(Engine::Ptr<::Core::Characters::ICharacter> character);
  Engine::Routine WaitToMount();
  Engine::Routine Rearm();
  void StopListening();
  void SetMountedCollidersEnabled(bool enabled);
  bool IsPlayer(const ::Core::Characters::IInteractableObject* character) const;
  void ListenToArea(bool listen);
  void ListenToLeaveButton(bool listen);
  void MountArea_OnEnterArea(::Core::Characters::IInteractableObject* character);
  void MountArea_OnExitArea(::Core::Characters::IInteractableObject* character);
  void DropVehicleUIProvider_OnDropButtonClick();
  void SceneLoader_OnLocationLoadStart(LocationKey key);

  bool inited_ = false;
  bool listensToEnter_ = false;
  bool listensToExit_ = false;
  bool listensToButton_ = false;
  Engine::Ptr<::Infrastructure::Services::SceneLoader> sceneLoader;
};

}  // namespace Core::TrafficSystem
