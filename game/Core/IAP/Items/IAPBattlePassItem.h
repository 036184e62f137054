#pragma once
// A purchased season pass.
#include "game/Core/BattlePass/BattlePassType.h"
#include "game/Core/IAP/Items/IAPItem.h"

namespace Core::IAP {

class IAPBattlePassItem : public IAPItem {
 public:
  ::Core::BattlePass::BattlePassType passType = ::Core::BattlePass::BattlePassType::None;

  void Use() override;
};

}  // namespace Core::IAP
