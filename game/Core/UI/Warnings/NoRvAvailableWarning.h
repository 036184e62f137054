#pragma once
// The small "no video available" warning: it grows in at the tapped button, stays a moment and
// shrinks away. It carries a configuration but blocks nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"

class NoRvAvailableWarning : public Engine::Behaviour, public ::Core::UI::Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<Engine::Transform> content;
  float displayTime = 1.5f;
  float showTime = 0.25f;
  float hideTime = 0.25f;
  Engine::Tweening::Ease showCurve = Engine::Tweening::Ease::OutBack;
  Engine::Tweening::Ease hideCurve = Engine::Tweening::Ease::InBack;
  ::Core::UI::Foundation::UIConfig config;
  Engine::Vector3 defaultScale{1.0f};

  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;

  void Show(const Engine::Vector3& position);
  // `onEnd` runs when the shrink has ended.
  void Hide(std::function<void()> onEnd);

 private:
  mutable Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
  Engine::Tweening::Tween delayedHide;
};
