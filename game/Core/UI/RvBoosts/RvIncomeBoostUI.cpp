#include "game/Core/UI/RvBoosts/RvIncomeBoostUI.h"

#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvOfferButtons.h"
#include "sdk/Orvanta.h"

namespace Core::UI {

using Providers::IncomeBoostOfferUIProvider;

Engine::UI::RectTransform* RvIncomeBoostUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void RvIncomeBoostUI::ManualAwake() {
  if (applyButton) applyButton->onClick.AddListener(this, &RvIncomeBoostUI::Apply);
  if (gemApplyButton) gemApplyButton->onClick.AddListener(this, &RvIncomeBoostUI::GemApplyButton_OnClick);
  if (closeButton) closeButton->onClick.AddListener(this, &RvIncomeBoostUI::CloseButton_OnClick);
  if (content) content->SetActive(false);
}

void RvIncomeBoostUI::Init(std::function<void(bool)> callback) {
  onRvCallback = std::move(callback);
  if (applyButton && rvButtonSavedPosition == Engine::Vector3(0.0f))
    rvButtonSavedPosition = applyButton->transform()->localPosition();
}

void RvIncomeBoostUI::Show() {
  RvOfferButtons::SetupButtons(applyButton.get(), gemApplyButton.get(), rvButtonSavedPosition);
  if (content) content->SetActive(true);
  Orvanta::RewardedButtonActive(kPlacement);
}

void RvIncomeBoostUI::Hide() {
  if (content) content->SetActive(false);
}

void RvIncomeBoostUI::Grant(const std::function<void(bool)>& callback) {
  if (callback) callback(true);
  IncomeBoostOfferUIProvider::HideAll();
}

void RvIncomeBoostUI::Apply() {
  auto callback = onRvCallback;
  RvOfferButtons::TryShowRewarded(kPlacement, applyButton.get(), [callback](bool earned) {
    if (earned) Grant(callback);
  });
  RvOfferButtons::PlayClick();
  Engine::Haptics::Medium();
}

void RvIncomeBoostUI::GemApplyButton_OnClick() {
  RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
  RvOfferButtons::PayGemsOrOffer(kPlacement, [callback = onRvCallback] { Grant(callback); });
}

void RvIncomeBoostUI::CloseButton_OnClick() {
  auto callback = onRvCallback;
  IncomeBoostOfferUIProvider::Hide();
  if (callback) callback(false);
  IncomeBoostOfferUIProvider::ShowButton();
  RvOfferButtons::PlayClick();
}

}  // namespace Core::UI
