#pragma once
// The idle-income offer once its rules are met. Rules met at the start keep the ordinary first
// delay; rules met later in play wait the longer `startAfterWaitForRules`.
#include "game/Core/RvPlacements/RvIdleIncomeOffer.h"

namespace Core::RvPlacements {

class RvIdleIncomeSpawnerWithRules : public RvIdleIncomeOffer<RvPlacementSpawnerWithRulesBase> {
 public:
  // Rules met more than this many game seconds after Init count as met later.
  static constexpr float kRulesMetAtStartSeconds = 2.0f;

  float startAfterWaitForRules = 30.0f;
  float initializeTime = 0.0f;

  void Init() override;
  void OnAllRulesComplete() override;
};

}  // namespace Core::RvPlacements
