#include "game/Core/UI/BusinessIncome/BusinessIncomeAutoCollectToggle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Core/Characters/Managers/ManagerData.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Infrastructure/Services/AllManagersData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::BusinessIncome {

using ::Infrastructure::Services::Service;

void BusinessIncomeAutoCollectToggle::Initialize(::Core::Income::BusinessIncomeProgressData* progress) {
  globalData = Service::Find<::Infrastructure::Services::GlobalData>();
  allManagersData =
      Service::Find<::Infrastructure::Services::AllManagersData>();
  if (!allManagersData) Engine::Log::Info("AllManagersData is not registered; automatic collection is free for every business.");
  if (toggle && !changed_) changed_ = toggle->onValueChanged.AddListener([this](bool on) { Toggle_OnValueChanged(on); }, this);
  progressData = progress;
  EnableToggle(progress && progress->isAutoCollectEnabled);
}

void BusinessIncomeAutoCollectToggle::EnableToggle(bool on) {
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}

bool BusinessIncomeAutoCollectToggle::IsAutoCollectPossible() const {
  ::ManagerData* manager = nullptr;
  if (!progressData || !allManagersData || !allManagersData->TryGetManagerData(progressData->locationKey, manager) || !manager)
    return true;
  if (!globalData) return false;
  const auto& bought = globalData->saveData->purchasedIAPProducts.value();
  return std::find(bought.begin(), bought.end(), manager->productData.id) != bought.end();
}

void BusinessIncomeAutoCollectToggle::Toggle_OnValueChanged(bool on) {
  if (!on) {
    OnClicked.Invoke(progressData, false);
    return;
  }
  if (IsAutoCollectPossible()) {
    EnableToggle(true);
    OnClicked.Invoke(progressData, true);
    return;
  }
  ::ManagerData* manager = nullptr;
  allManagersData->TryGetManagerData(progressData->locationKey, manager);
  auto life = alive_;
  Providers::BusinessIncomeUIProvider::InitializeManagerUI(manager, [this, life](bool success) {
    if (*life) OnManagerPurchased(success);
  });
  Providers::BusinessIncomeUIProvider::ShowManagerUI();
  EnableToggle(false);
}

void BusinessIncomeAutoCollectToggle::OnManagerPurchased(bool success) {
  EnableToggle(success);
  OnClicked.Invoke(progressData, success);
}

void BusinessIncomeAutoCollectToggle::OnDestroy() {
  if (toggle) toggle->onValueChanged.RemoveListener(changed_);
}

}  // namespace Core::UI::BusinessIncome
