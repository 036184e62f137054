#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"

#include "engine/core/Pool.h"
#include "engine/devices/Haptics.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvOfferButtons.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::UI {

using Providers::IdleIncomeOfferUIProvider;

void RvIdleIncomeUI::ManualAwake() {
  gameFactory = ::Infrastructure::Services::Service::Find<::Infrastructure::Services::GameFactory>();
  RvRewardPopup::ManualAwake();
}

void RvIdleIncomeUI::Init(uint64_t money, uint64_t bonus, std::function<void(bool)> callback) {
  moneyAmount = money;
  bonusMoneyAmount = bonus;
  onRvCallback = std::move(callback);
  // The popup lives on between offers: its button's rest position is taken once.
  if (applyButton && rvButtonSavedPosition == Engine::Vector3(0.0f))
    rvButtonSavedPosition = applyButton->transform()->localPosition();
  Redraw();
}

void RvIdleIncomeUI::Redraw() {
  DrawAmounts(incomeText.get(), bonusIncomeText.get(), bonusIncomeTextPanel.get(), bonusIncomeTextFormat);
}

void RvIdleIncomeUI::Show() {
  isDisplayed = true;
  RvOfferButtons::SetupButtons(applyButton.get(), gemApplyButton.get(), rvButtonSavedPosition);
  if (content) {
    content->transform()->SetLocalScale(Engine::Vector3(1.0f));
    content->SetActive(true);
  }
  Orvanta::RewardedButtonActive(kPlacement);
  ::Infrastructure::Services::InputSystem::InputEnable(false);
  UIRoot::AddConfiguration(this);
}

void RvIdleIncomeUI::Hide() {
  if (content) content->SetActive(false);
  // A popup that was not on screen gave nothing up: input switched off by another window stays off.
  if (isDisplayed) ::Infrastructure::Services::InputSystem::InputEnable(true);
  isDisplayed = false;
  UIRoot::RemoveConfiguration(this);
  if (applyButton && rvButtonSavedPosition != Engine::Vector3(0.0f))
    applyButton->transform()->SetLocalPosition(rvButtonSavedPosition);
}

void RvIdleIncomeUI::ApplyButtonCallback(const std::function<void(bool)>& callback) {
  auto player = gameFactory ? gameFactory->Player() : Engine::Ptr<::Core::Characters::Player::Hero>();
  if (player && pickupParticle.valid()) {
    auto* at = player->transform();
    if (auto copy = Engine::Pool::Spawn(pickupParticle, at->position(), Engine::Quat::identity, at)) {
      copy->SetActive(true);
      if (auto effect = copy->GetComponent<Engine::ParticleSystem>()) effect->Play();
    }
  }
  if (callback) callback(true);
  IdleIncomeOfferUIProvider::HideAll();
}

// A popup destroyed while the video played still pays what the player earned.
void RvIdleIncomeUI::Grant(const Engine::Ptr<RvIdleIncomeUI>& self, const std::function<void(bool)>& callback) {
  if (self) {
    self->ApplyButtonCallback(callback);
    return;
  }
  if (callback) callback(true);
  IdleIncomeOfferUIProvider::HideAll();
}

void RvIdleIncomeUI::ApplyButton_OnClick() {
  // The answer belongs to the offer the tap was made for.
  auto callback = onRvCallback;
  Engine::Ptr<RvIdleIncomeUI> self(this);
  RvOfferButtons::TryShowRewarded(kPlacement, applyButton.get(), [self, callback](bool earned) {
    if (earned) Grant(self, callback);
  });
  RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
}

void RvIdleIncomeUI::GemApplyButton_OnClick() {
  RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
  auto paid = [self = Engine::Ptr<RvIdleIncomeUI>(this), callback = onRvCallback] {
    Grant(self, callback);
    RvOfferButtons::RemoveSkipGems(kPlacement);
  };
  RvOfferButtons::PayWithGems(paid);
}

void RvIdleIncomeUI::CloseButton_OnClick() {
  auto callback = onRvCallback;
  IdleIncomeOfferUIProvider::Hide();
  if (callback) callback(false);
  IdleIncomeOfferUIProvider::ShowButton();
  RvOfferButtons::PlayClick();
}

}  // namespace Core::UI
