#pragma once
// The clothing factory's registry: a registration desk that sends VIP customers along their own
// route.
#include "game/Core/Interactable/RegistrySpot.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_VIPRoutedPlace.h"

namespace Core::Locations::CF_ClothingFactory {

class CF_RegistrySpot : public CF_VIPRoutedPlace<Core::Interactable::RegistrySpot> {};

}  // namespace Core::Locations::CF_ClothingFactory
