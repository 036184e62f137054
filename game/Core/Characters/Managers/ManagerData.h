#pragma once
// One location's manager: its template, portrait, temporary work time, stats and the store product
// whose grant makes it permanent.
#include "engine/assets/AssetReference.h"
#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/ManagerStatsHolder.h"

class ManagerData : public Engine::DataAsset {
 public:
  ::LocationKey locationKey = ::LocationKey::None;
  // The manager character the pool copies.
  Engine::Template managerTemplate;
  // The portrait the screens instantiate (a Core::UI::Managers::ManagerIconUIBase at its root).
  Engine::Template managerIcon;
  float managerTemporaryWorkTime = 120.0f;
  // Filled at run time from the references.
  Engine::Ptr<::Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder> freeStats;
  Engine::Ptr<::Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder> iapStats;
  Engine::Assets::AssetReferenceT<::Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder> freeStatsRef;
  Engine::Assets::AssetReferenceT<::Core::StatsSystem::Stats::StatsHolders::ManagerStatsHolder> iapStatsRef;
  ::Core::IAP::IAPProductData productData;
};
