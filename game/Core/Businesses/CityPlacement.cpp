/*
 * Seats a building by parenting it to the slot, clearing its local pose and then hiding the
 * default decorations; a null building only clears the stored reference and leaves the scene as it
 * is.
 */
#include "game/Core/Businesses/CityPlacement.h"

#include "engine/core/GameObject.h"
#include "game/Core/Businesses/BusinessBuilding.h"

namespace Core::Businesses {

void CityPlacement::SetBusiness(::Core::Businesses::BusinessBuilding* building) {
  businessBuilding = Engine::Ptr<::Core::Businesses::BusinessBuilding>(building);
  if (!building) return;
  Engine::Transform* t = building->transform();
  t->SetParent(transform(), false);
  t->SetLocalPosition(Engine::Vector3(0.0f));
  t->SetLocalRotation(Engine::Quat::identity);
  t->SetLocalScale(Engine::Vector3(1.0f));
  if (defaultDecorations) defaultDecorations->gameObject()->SetActive(false);
}

}  // namespace Core::Businesses
