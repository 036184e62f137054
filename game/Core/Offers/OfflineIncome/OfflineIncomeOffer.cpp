#include "game/Core/Offers/OfflineIncome/OfflineIncomeOffer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeData.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeItem.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeItemsHandler.h"
#include "game/Core/UI/UIProvider/OfflineIncomeUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Core::Offers {

using ::Core::UI::Providers::OfflineIncomeUIProvider;
using ::Infrastructure::Services::Service;
using SaveLoad = ::Core::Infrastructure::Saves::SaveLoadSystem;

OfflineIncomeOffer::~OfflineIncomeOffer() { DropHandlers(); }

void OfflineIncomeOffer::HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase& data) {
  data.SetJson(RemoteGameConfig::TextOf(Orvanta::remoteConfig().OfflineIncomeData), data);
}

void OfflineIncomeOffer::OnServiceCreated() {
  DropHandlers();
  saveData = Engine::PlayerPrefs::HasKey(uniqueID) ? SaveLoad::Load<SaveData>(uniqueID) : SaveData{};
  if (overwriteDataFromRemote) HandleRemoteData(remoteData);
  if (IsValid() && TryGenerateOfflineIncome()) Initialize();
  auto* global = Service::Find<::Infrastructure::Services::GlobalData>();
  if (saveData.isFirstLoad && global && global->saveData->completedBusinesses.Count() > 0) {
    saveData.isFirstLoad = false;
    SaveLoad::Save(uniqueID, saveData);
  }
}

bool OfflineIncomeOffer::IsValid() const {
  return ::Infrastructure::Services::InternetStatus::IsConnected() && remoteData.isEnabled && !saveData.isFirstLoad;
}

bool OfflineIncomeOffer::TryGenerateOfflineIncome() {
  auto* tracker = Service::Find<::Infrastructure::Services::UserTimeTracker>();
  auto* global = Service::Find<::Infrastructure::Services::GlobalData>();
  const int hours = std::max(0, remoteData.maxPaidHoursOffline);
  double awaySeconds = tracker ? tracker->OfflineTime().TotalSeconds() : 0.0;
  awaySeconds = std::min(awaySeconds, static_cast<double>(hours) * 3600.0);
  float t = hours == 0 ? 0.0f : static_cast<float>(awaySeconds / 60.0) / static_cast<float>(hours * 60);
  t = std::clamp(t, 0.0f, 1.0f);
  const uint64_t price = global ? global->saveData->nextSpendAreaCost.value().value : 0;
  const float value = t * static_cast<float>(price) * remoteData.spendAreaCostMultiplier;
  offlineIncomeValue = value > 0.0f ? static_cast<uint64_t>(value) : 0;
  return remoteData.minMoneyPercentToShow * static_cast<float>(price) < static_cast<float>(offlineIncomeValue);
}

void OfflineIncomeOffer::Initialize() {
  for (auto& item : rewardsData) {
    if (!item) continue;
    item->Initialize(offlineIncomeValue);
    if (auto* currency = dynamic_cast<OfflineIncomeCurrencyItem*>(item.get()))
      currency->cost.value = static_cast<uint64_t>(std::max(0, remoteData.currencyVariantCost));
  }
  Show();
}

void OfflineIncomeOffer::Show() {
  if (!subscribed_) {
    request_ = OfflineIncomeUIProvider::ItemRequest.Add(
        [this](OfflineIncomeItem* item, std::function<void(UICallback)> callback) { OfflineIncomeUIProvider_ItemRequest(item, std::move(callback)); });
    // A claim still waiting for its purchase ends with the window: a later purchase must not pay it.
    closed_ = OfflineIncomeUIProvider::OnWindowClosed.Add([this] { DropHandlers(); });
    subscribed_ = true;
  }
  OfflineIncomeData data;
  if (auto* tracker = Service::Find<::Infrastructure::Services::UserTimeTracker>()) data.offlineTime = tracker->OfflineTime();
  data.items = rewardsData;
  OfflineIncomeUIProvider::Initialize(data);
  OfflineIncomeUIProvider::Show();
}

void OfflineIncomeOffer::Test() {
  offlineIncomeValue = 1000;
  Initialize();
}

void OfflineIncomeOffer::OfflineIncomeUIProvider_ItemRequest(OfflineIncomeItem* item, std::function<void(UICallback)> callback) {
  if (!item) return;
  auto handler = std::make_shared<OfflineIncomeItemsHandler>(Service::Find<::Infrastructure::Currencies::CurrencyDataStore>(),
                                                             Service::Find<::Core::IAP::IAPProvider>(), std::move(callback));
  handlers_.push_back(handler);
  item->AcceptVisitor(*handler);
}

void OfflineIncomeOffer::DropHandlers() {
  for (auto& handler : handlers_)
    if (handler) handler->CancelPurchase();
  handlers_.clear();
  if (subscribed_) {
    OfflineIncomeUIProvider::ItemRequest.Remove(request_);
    OfflineIncomeUIProvider::OnWindowClosed.Remove(closed_);
    subscribed_ = false;
  }
}

}  // namespace Core::Offers
