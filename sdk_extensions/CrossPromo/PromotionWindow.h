#pragma once
// What the promotion and community windows share: after the show's real-time delay the game is
// paused and muted, the reward panel grows and the window animates in; the close button follows
// after its own delay; a hide restores time and volume and animates out; the reward sequence
// lights the effect, shrinks the panel and closes.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "sdk_extensions/CrossPromo/CrossPromoWindowAnimation.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

class PromotionWindow : public Engine::Component {
 public:
  Engine::Ptr<CrossPromoWindowAnimation> windowAnimation;
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::CanvasGroup> background;
  Engine::Ptr<Engine::UI::Text> rewardText;
  std::string rewardTextFormat = "+{0}";
  Engine::Ptr<Engine::GameObject> rewardIconHolder;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<Engine::GameObject> getRewardEffect;

  void Show(float delay);
  void Hide();
  void ShowCloseButton();

 protected:
  // The window's texts, at show time.
  virtual void FillIn() {}
  // The buttons once the show's delay has passed.
  virtual void OnShowDelayPassed() {}
  virtual float CloseButtonDelay() const = 0;
  virtual void OnHiding() {}
  Engine::Routine RewardRoutine();
  // Both buttons hidden as the main button's tap leaves the game.
  void HideButtons(Engine::UI::Button* mainButton);
  void ShowBackdrop(bool active);

 private:
  Engine::Routine ShowRoutine(float delay);
  Engine::Routine CloseButtonRoutine();

  Engine::RoutineHandle closeButtonRoutine_;
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
