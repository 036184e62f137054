#pragma once
// The car service's scene loaded from the shipped tables, for the tests of its content.
#include "LocationSceneFixture.h"
#include "content/CarService.h"
#include "content/Cars.h"
#include "content/VipVisitors.h"

namespace {

// Its customers (and VIPs) come in cars.
using CarServiceSceneTest = ContentTests::LoadedVenueSceneTest<&Content::kCarServiceScene, &Content::RegisterCarTemplates,
                                                               &Content::RegisterCarService, &Content::RegisterVipVisitors>;

}  // namespace
