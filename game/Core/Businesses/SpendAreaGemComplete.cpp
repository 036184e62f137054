#include "game/Core/Businesses/SpendAreaGemComplete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/Businesses/CompleteSpendAreaUIProvider.h"
#include "game/Infrastructure/Analytics/AnalyticsHelper.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Businesses {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::CompleteSpendAreaUIProvider;
using ::Infrastructure::Analytics::AnalyticsHelper;
using ::Infrastructure::Services::Service;
using SpendEndStates = ::Infrastructure::Currencies::CurrencySpender::SpendEndStates;

namespace {
// Wide enough for a 64-bit remaining price times the gem range, so the division is exact.
__extension__ typedef __int128 Wide;
}  // namespace

uint64_t SpendAreaGemComplete::GemPrice(const SpendAreaData& data, uint64_t remainValue) {
  const auto least = static_cast<Wide>(data.minMaxGemOpenCost.x);
  const auto most = static_cast<Wide>(data.minMaxGemOpenCost.y);
  // A remote price table may set the open cost to 0; the share left is then unknown.
  if (data.openCost == 0) return least > 0 ? static_cast<uint64_t>(least) : 0;
  const auto openCost = static_cast<Wide>(data.openCost);
  // Exact: (least x openCost + remain x (most - least)) / openCost, truncated toward zero.
  const Wide price = (least * openCost + static_cast<Wide>(remainValue) * (most - least)) / openCost;
  if (price <= 0) return 0;
  if (price > static_cast<Wide>(UINT64_MAX)) return UINT64_MAX;
  return static_cast<uint64_t>(price);
}

void SpendAreaGemComplete::Awake() {
  if (!spendArea) spendArea = GetComponentInParent<SpendArea>(true);
  if (Service::Has<::Infrastructure::Services::GlobalData>()) globalData = Service::Get<::Infrastructure::Services::GlobalData>();
  auto* iap = ::Core::IAP::IAPProvider::Instance;
  if (!iap || !iap->RemoteData().isPurchaseAreaByGemsEnabled || !iap->RemoteData().isShopEnabled) return;
  subscribed = spendArea;
  if (!subscribed) return;
  subscribed->OnValueSpendStart.Add(this, &SpendAreaGemComplete::SpendArea_OnValueSpendStart);
  subscribed->OnValueSpendEnd.Add(this, &SpendAreaGemComplete::SpendArea_OnValueSpendEnd);
  subscribed->OnExitFromArea.Add(this, &SpendAreaGemComplete::SpendArea_OnExitFromArea);
}

void SpendAreaGemComplete::OnDestroy() {
  if (!subscribed) return;
  subscribed->OnValueSpendStart.Remove(this, &SpendAreaGemComplete::SpendArea_OnValueSpendStart);
  subscribed->OnValueSpendEnd.Remove(this, &SpendAreaGemComplete::SpendArea_OnValueSpendEnd);
  subscribed->OnExitFromArea.Remove(this, &SpendAreaGemComplete::SpendArea_OnExitFromArea);
  subscribed = nullptr;
}

void SpendAreaGemComplete::SpendArea_OnValueSpendStart() { isSpendStart = true; }

void SpendAreaGemComplete::SpendArea_OnValueSpendEnd(SpendEndStates state) {
  if (!::Core::Shop::ShopController::IsShopEnabled || !isSpendStart) return;
  isSpendStart = false;
  if (state != SpendEndStates::SpendValueEnd || isUIShowed || !subscribed || subscribed->IsComplete()) return;
  if (!subscribed->Data()) {
    Engine::Log::Warning("SpendAreaGemComplete: the area " + gameObject()->name() + " has no definition to price", this);
    return;
  }
  const uint64_t price = GemPrice(*subscribed->Data(), subscribed->RemainValue());
  isUIShowed = true;
  auto record = SaveLoadSystem::Load<SaveData>(kSaveKey);
  AnalyticsHelper::completeSpendArea.Showed(record.showNumID, subscribed->ID(),
                                             globalData ? globalData->saveData->currentSpendAreaId.value() : std::string());
  record.showNumID += 1;
  SaveLoadSystem::Save(kSaveKey, record);
  Engine::Ptr<SpendAreaGemComplete> self(this);
  CompleteSpendAreaUIProvider::Init(uiPosition.get(), price, [self] {
    if (self) self->OnApply();
  });
  CompleteSpendAreaUIProvider::Show();
}

void SpendAreaGemComplete::OnApply() {
  if (subscribed) subscribed->CompleteImmediately();
  auto record = SaveLoadSystem::Load<SaveData>(kSaveKey);
  AnalyticsHelper::completeSpendArea.Purchased(record.purchaseNumID, subscribed ? subscribed->ID() : std::string(),
                                                globalData ? globalData->saveData->currentSpendAreaId.value() : std::string());
  record.purchaseNumID += 1;
  SaveLoadSystem::Save(kSaveKey, record);
  HidePanel();
}

void SpendAreaGemComplete::SpendArea_OnExitFromArea() { HidePanel(); }

void SpendAreaGemComplete::HidePanel() {
  if (!isUIShowed) return;
  isUIShowed = false;
  CompleteSpendAreaUIProvider::Hide();
}

}  // namespace Core::Businesses
