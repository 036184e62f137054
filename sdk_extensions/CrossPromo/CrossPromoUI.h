#pragma once
// The full-screen promotion window: it fills in the current game, waits its delay, pauses and
// mutes the game while it is up, shows the close button only after its own delay, sends the
// player away on play, and plays the reward sequence once an install is paid.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "sdk_extensions/CrossPromo/CrossPromoWindowAnimation.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

class CrossPromoUI : public Engine::Component {
 public:
  Engine::Ptr<CrossPromoWindowAnimation> windowAnimation;
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::CanvasGroup> background;
  Engine::Ptr<Engine::UI::Button> playNowButton;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<Engine::Rendering::VideoPlayer> videoPlayer;
  Engine::Ptr<Engine::UI::Text> titleText;
  Engine::Ptr<Engine::UI::Text> descriptionText;
  Engine::Ptr<Engine::UI::Text> rewardText;
  std::string rewardTextFormat = "+{0}";
  Engine::Ptr<Engine::GameObject> rewardIconHolder;
  Engine::Ptr<Engine::GameObject> getRewardEffect;

  void Show(float delay);
  void Hide();
  void OnShowWindowWithDelay();
  void OnShowWindowImmediately();
  void OnHideWindow();
  void OnReceiveReward(int reward);
  void OnPlayNowButtonClicked();
  void OnCloseButtonClicked();
  void ShowCloseButton();
  static void ClearOutRenderTexture(const std::shared_ptr<Engine::Rendering::Texture>& renderTexture);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine ShowRoutine(float delay);
  Engine::Routine CloseButtonRoutine();
  Engine::Routine HideNextFrameRoutine();
  Engine::Routine RewardRoutine();
  void ClearVideoTexture();

  Engine::RoutineHandle closeButtonRoutine_;
  Engine::SubscriptionId playSubscription_{};
  Engine::SubscriptionId closeSubscription_{};
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
