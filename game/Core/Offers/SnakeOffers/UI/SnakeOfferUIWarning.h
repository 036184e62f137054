#pragma once
// The short note shown on a tap on a locked stage: it fades in, stays `duration` seconds and fades
// out; taps while it is up do nothing.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace Core::Offers::UI {

class SnakeOfferUIWarning : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  float duration = 1.5f;
  bool isDisplayed = false;

  void Show();
  void Hide();
  void HideImmediately();

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Finish();

  Engine::Tweening::Tween delayedHide_;
  Engine::Tweening::Tween fade_;
};

}  // namespace Core::Offers::UI
