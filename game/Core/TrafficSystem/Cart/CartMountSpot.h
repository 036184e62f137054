#pragma once
// Where a driver steps onto the push cart. Mounting is a routine on the spot; the handle it gives
// completes once the character drives the cart.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Core::Characters {
class ICharacter;
}
namespace Core::Interactions {
class InteractableArea;
}

namespace Core::TrafficSystem {

class CartController;

class CartMountSpot : public Engine::Behaviour {
 public:
  // Marks where a driver steps on.
  Engine::Ptr<::Core::Interactions::InteractableArea> mountInteractableArea;
  // The cart this spot belongs to; the first one among the parents when left empty.
  Engine::Ptr<CartController> cart;
  Engine::Ptr<::Core::Characters::ICharacter> mountedCharacter;

  ::Core::Interactions::InteractableArea* MountInteractableArea() const { return mountInteractableArea.get(); }

  // Starts the mount of the character and answers a handle to wait on; an empty handle when the
  // spot has no cart or the cart already has a driver.
  Engine::RoutineHandle Mount(::Core::Characters::ICharacter* character);

 protected:
  void Awake() override;

 private:
  Engine::Routine MountRoutine(Engine::Ptr<::Core::Characters::ICharacter> character);
};

}  // namespace Core::TrafficSystem
