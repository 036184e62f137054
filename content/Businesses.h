#pragma once
// The business catalogue and the services of businesses, spend areas and income.
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/AllSpendAreaData.h"

namespace Content {

// The hot dog truck, open from the start, and the other businesses of the city placed and locked
// with their star requirements until their locations are built.
void FillAllBusinessesData(Core::Businesses::AllBusinessesData& catalogue);
// Every spend area the catalogue names.
void FillAllSpendAreaData(Core::Businesses::AllSpendAreaData& areas);

}  // namespace Content
