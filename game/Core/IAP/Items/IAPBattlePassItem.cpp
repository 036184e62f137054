#include "game/Core/IAP/Items/IAPBattlePassItem.h"

#include "engine/core/Log.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::IAP {

void IAPBattlePassItem::Use() {
  using ::Core::BattlePass::BattlePass_Service;
  using ::Infrastructure::Services::Service;
  if (!Service::Has<BattlePass_Service>()) {
    Engine::Log::Error("<color=red>Something went wrong.. BattlePass_Service is not registered; the pass is not recorded.</color>");
    return;
  }
  Service::Get<BattlePass_Service>()->PurchaseOffer(passType);
}

}  // namespace Core::IAP
