#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"

#include "engine/devices/Haptics.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/RvBoosts/RvOfferButtons.h"
#include "sdk/Orvanta.h"

namespace Core::UI {

void RvMoneyBoostUI::Init(uint64_t money, uint64_t bonus, std::function<void(bool)> callback) {
  moneyAmount = money;
  bonusMoneyAmount = bonus;
  rvCallback = std::move(callback);
  // Each window is new, so the rest position is taken again.
  if (applyButton) rvButtonSavedPosition = applyButton->transform()->localPosition();
  Redraw();
}

void RvMoneyBoostUI::Redraw() {
  DrawAmounts(moneyText.get(), bonusMoneyText.get(), bonusMoneyTextPanel.get(), bonusMoneyTextFormat);
}

void RvMoneyBoostUI::Show() {
  RvOfferButtons::SetupButtons(applyButton.get(), gemApplyButton.get(), rvButtonSavedPosition);
  if (content) content->SetActive(true);
  Orvanta::RewardedButtonActive(kPlacement);
}

void RvMoneyBoostUI::Hide() {
  if (content) content->SetActive(false);
}

void RvMoneyBoostUI::Interrupted() { Hide(); }

void RvMoneyBoostUI::Grant(const std::function<void(bool)>& callback) {
  if (callback) callback(true);
  Providers::RvMoneyBoostUIProvider::Hide();
}

void RvMoneyBoostUI::ApplyButton_OnClick() {
  // The answer belongs to the offer the tap was made for.
  auto callback = rvCallback;
  RvOfferButtons::TryShowRewarded(kPlacement, applyButton.get(), [callback](bool earned) {
    if (earned) Grant(callback);
  });
  RvOfferButtons::PlayClick();
}

void RvMoneyBoostUI::GemApplyButton_OnClick() {
  RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
  RvOfferButtons::PayGemsOrOffer(kPlacement, [callback = rvCallback] { Grant(callback); });
}

void RvMoneyBoostUI::CloseButton_OnClick() {
  auto callback = rvCallback;
  if (callback) callback(false);
  Providers::RvMoneyBoostUIProvider::Hide();
  RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
}

}  // namespace Core::UI
