#pragma once
// The full-screen community invitation: the promotion window's twin without a video. It waits its
// delay, pauses and mutes the game while it is up, shows the close button only after its own
// delay, sends the player to the server on join, and plays the reward sequence before it closes
// once the player is back.
#include "sdk_extensions/CrossPromo/PromotionWindow.h"
#include "sdk_extensions/Discord/DiscordWindowAnimation.h"

namespace Kestrow::OrvantaExternals::Discord {

class DiscordUI : public CrossPromo::PromotionWindow {
 public:
  Engine::Ptr<Engine::UI::Button> discordButton;

  void SetRewardAmountText();
  void OnShowWindowWithDelay();
  void OnShowWindowImmediately();
  void OnHideWindow();
  void OnDiscordButtonClicked();
  void OnCloseButtonClicked();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  void FillIn() override { SetRewardAmountText(); }
  void OnShowDelayPassed() override;
  float CloseButtonDelay() const override;

 private:
  Engine::SubscriptionId joinSubscription_{};
  Engine::SubscriptionId closeSubscription_{};
};

}  // namespace Kestrow::OrvantaExternals::Discord
