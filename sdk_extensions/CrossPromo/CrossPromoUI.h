#pragma once
// The full-screen promotion window: it fills in the current game, waits its delay, pauses and
// mutes the game while it is up, shows the close button only after its own delay, sends the
// player away on play, and plays the reward sequence once an install is paid.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/VideoPlayer.h"
#include "sdk_extensions/CrossPromo/PromotionWindow.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

class CrossPromoUI : public PromotionWindow {
 public:
  Engine::Ptr<Engine::UI::Button> playNowButton;
  Engine::Ptr<Engine::Rendering::VideoPlayer> videoPlayer;
  Engine::Ptr<Engine::UI::Text> titleText;
  Engine::Ptr<Engine::UI::Text> descriptionText;

  void OnShowWindowWithDelay();
  void OnShowWindowImmediately();
  void OnHideWindow();
  void OnReceiveReward(int reward);
  void OnPlayNowButtonClicked();
  void OnCloseButtonClicked();
  static void ClearOutRenderTexture(const std::shared_ptr<Engine::Rendering::Texture>& renderTexture);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  void FillIn() override;
  void OnShowDelayPassed() override;
  float CloseButtonDelay() const override;
  void OnHiding() override { ClearVideoTexture(); }

 private:
  Engine::Routine HideNextFrameRoutine();
  void ClearVideoTexture();

  Engine::SubscriptionId playSubscription_{};
  Engine::SubscriptionId closeSubscription_{};
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
