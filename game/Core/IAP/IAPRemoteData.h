#pragma once
// The remote shop settings, overwritten field by field from "IAPData".
#include <vector>

#include "game/Infrastructure/Saves/RemoteData.h"

namespace Core::IAP {

class IAPRemoteData : public ::Core::Infrastructure::Saves::RemoteData<IAPRemoteData> {
 public:
  bool reviewModeEnabled = false;
  bool isShopEnabled = true;
  bool isPurchaseAreaByGemsEnabled = true;
  int starsCountForEnableShop = 9;
  int refreshMoneyOffersIntervalInMinutes = 10;
  int updateFreeGemsIntervalInMinutes = 1440;
  int refreshMoneyOffersCost = 30;
  std::vector<float> moneyPacksValueMultipliers{2.0f, 10.0f, 40.0f};
  ENGINE_JSON_FIELDS(IAPRemoteData, reviewModeEnabled, isShopEnabled, isPurchaseAreaByGemsEnabled,
                     starsCountForEnableShop, refreshMoneyOffersIntervalInMinutes, updateFreeGemsIntervalInMinutes,
                     refreshMoneyOffersCost, moneyPacksValueMultipliers)
};

}  // namespace Core::IAP
