#pragma once
// The reward card templates, one per kind of consumable item, that the items name as their icon.
#include "engine/core/Template.h"

namespace Content {

Engine::Template CurrencyItemCardTemplate();
Engine::Template UpdatableMoneyItemCardTemplate();
Engine::Template DemandEnergyItemCardTemplate();
Engine::Template SkinItemCardTemplate();
Engine::Template TimeBasedItemCardTemplate();

}  // namespace Content
