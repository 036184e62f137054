#pragma once
// The "not enough money" warning over a character standing in a spend area: it follows the
// character on screen, hides itself after a while and shrinks away. It carries a configuration but
// blocks nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

class NotEnoughMoneyWarning : public Engine::Behaviour, public ::Core::UI::Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<Engine::Transform> content;
  float displayTime = 2.0f;
  Engine::Tweening::Ease hideCurve = Engine::Tweening::Ease::InBack;
  float hideTime = 0.5f;
  Engine::Vector3 hideScale{0.5f};
  ::Core::UI::Foundation::UIConfig config;
  bool isDisplayed = false;

  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;

  // Ignored while displayed (a shrink included).
  void Show(Engine::Transform* targetPoint);
  // Drops the pending self-hide, shrinks to hideScale, then runs `onEnd`.
  void Hide(std::function<void()> onEnd);

  void OnDestroy() override;

 private:
  Engine::Routine Follow(Engine::Ptr<Engine::Transform> target);
  void StopFollowing();

  Engine::RoutineHandle updateRoutine;
  Engine::Tweening::Tween delayedHideTween;
  Engine::Tweening::Tween scaleTween;
};
