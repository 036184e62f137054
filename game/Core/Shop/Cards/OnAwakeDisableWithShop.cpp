#include "game/Core/Shop/Cards/OnAwakeDisableWithShop.h"

#include "engine/core/GameObject.h"
#include "game/Core/IAP/IAPProvider.h"

namespace Core::Shop {

void OnAwakeDisableWithShop::Awake() {
  auto* store = ::Core::IAP::IAPProvider::Instance;
  if (store && !store->RemoteData().isShopEnabled) gameObject()->SetActive(false);
}

}  // namespace Core::Shop
