#pragma once
// Pays the cross-promotion's install reward in gems, once the game's currency store is there
// (an install may be paid during start-up, before the services are up).
#include "engine/core/Component.h"

namespace SdkExtensions::CrossPromo {

class CrossPromoRewardHandler : public Engine::Component {
 public:
  static constexpr const char* kSource = "currency_income_crosspromo";

  void Start() override;
  void OnDestroy() override;
  void OnReceiveReward(int reward);
};

}  // namespace SdkExtensions::CrossPromo
