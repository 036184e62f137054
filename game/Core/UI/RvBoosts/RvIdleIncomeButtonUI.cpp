#include "game/Core/UI/RvBoosts/RvIdleIncomeButtonUI.h"

#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"

namespace Core::UI {

void RvIdleIncomeButtonUI::Init() {
  SetPressHandler([] {
    Providers::IdleIncomeOfferUIProvider::Show();
    Providers::IdleIncomeOfferUIProvider::HideButton();
  });
}

}  // namespace Core::UI
