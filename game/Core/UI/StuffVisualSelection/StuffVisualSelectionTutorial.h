#pragma once
// A hint in the equipment style window, shown the first time the player chooses a style: it comes
// with the first choice window and goes at the second pick.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Event.h"
#include "game/Core/Businesses/StyleType.h"

namespace Core::UI {

class StuffVisualSelectionTutorial : public Engine::Behaviour {
 public:
  static constexpr float kShowDelay = 0.3f;
  static constexpr float kShowTime = 0.3f;
  static constexpr float kHideTime = 0.1f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  int selectionIndex = 0;

  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  // Only while the remote flag asks for it and no style has been chosen yet.
  static bool IsValid();

 private:
  void OnStuffUpgradeStart();
  void OnStuffUpgradeSelected(::StyleType style);
  void Unsubscribe();

  Engine::SubscriptionId startSubscription_ = 0;
  Engine::SubscriptionId selectedSubscription_ = 0;
  Engine::Tweening::Tween fadeTween_;
};

}  // namespace Core::UI
