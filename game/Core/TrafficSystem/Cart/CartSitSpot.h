#pragma once
// Where the rider stands to push the cart, and the handles its hands hold.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"

namespace Core::Characters {
class ICharacter;
namespace Player {
class Hero;
}
}  // namespace Core::Characters

namespace Core::TrafficSystem {

class CartSitSpot : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> mountPoint;
  Engine::Ptr<Engine::Transform> leftHandIKTarget;
  Engine::Ptr<Engine::Transform> rightHandIKTarget;
  float moveToMountPointTime = 0.5f;

  // Walks the player onto the mount point, hands on the handles, and seats it there as on a vehicle.
  Engine::Routine Mount(Engine::Ptr<::Core::Characters::Player::Hero> player);
  // Hands off the handles, then a frame later the player leaves the vehicle.
  Engine::Routine Dismount(Engine::Ptr<::Core::Characters::Player::Hero> player);
  // The character's hands onto the handles, or off them; each ends with the frame.
  Engine::Routine EnableHandIK(Engine::Ptr<::Core::Characters::ICharacter> character);
  Engine::Routine DisableHandIK(Engine::Ptr<::Core::Characters::ICharacter> character);
};

// The cart's home: its transform is where the cart parks and how it is turned there.
class CartDismountSpot : public Engine::Behaviour {};

}  // namespace Core::TrafficSystem
