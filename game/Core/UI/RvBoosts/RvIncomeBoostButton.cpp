#include "game/Core/UI/RvBoosts/RvIncomeBoostButton.h"

#include "engine/core/Transform.h"
#include "engine/dotnet/Format.h"
#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostUI.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::UI {

void RvIncomeBoostButton::Init(float incomeMultiplier) {
  // The shortest decimal form: 2 reads "2", 1.5 reads "1.5".
  incomeLocalizationObject.objectsToAdd.clear();
  incomeLocalizationObject.SetObject(Engine::Format("{0}", incomeMultiplier));
  if (incomeTextButton) incomeLocalizationObject.SetupText(*incomeTextButton);
  SetPressHandler([this] { OnPressed(); });
}

void RvIncomeBoostButton::OnPressed() {
  using Providers::IncomeBoostOfferUIProvider;
  using ::Infrastructure::Services::AdsProvider;
  if (AdsProvider::Remote().isRvIncomeBoostHasPopup) {
    IncomeBoostOfferUIProvider::Show();
    IncomeBoostOfferUIProvider::HideButton();
    return;
  }
  const Engine::Vector3 at = openButton ? openButton->transform()->position() : transform()->position();
  if (!::Infrastructure::Services::InternetStatus::IsConnected()) {
    Providers::NoInternetWarningUIProvider::Show(at);
  } else if (AdsProvider::IsRewardedAvailable(RvIncomeBoostUI::kPlacement)) {
    IncomeBoostOfferUIProvider::Apply();
  } else {
    Providers::NoRvAvailableWarningUIProvider::Show(at);
  }
}

}  // namespace Core::UI
