#pragma once
// One slot of the city map. What stands there by default gives way to the business building
// placed in it.
#include "engine/core/Core.h"
#include "game/Core/Businesses/CityPlacementKey.h"

namespace Core::Businesses {

class BusinessBuilding;

class CityPlacement : public Engine::Behaviour {
 public:
  ::CityPlacementKey cityPlacementKey = ::CityPlacementKey::None;
  Engine::Ptr<Engine::Transform> defaultDecorations;

  // None until a building is placed.
  ::Core::Businesses::BusinessBuilding* BusinessBuilding() const { return businessBuilding.get(); }

  // Puts the building on the slot's own pose and takes the default decorations away.
  void SetBusiness(::Core::Businesses::BusinessBuilding* building);

 private:
  Engine::Ptr<::Core::Businesses::BusinessBuilding> businessBuilding;
};

}  // namespace Core::Businesses
