#pragma once
// A small warning that pops where a button was tapped: it grows in, stays a moment and shrinks
// away. It carries a configuration but blocks nothing. Each kind says who hides it once grown.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

class TapWarning : public Engine::Behaviour, public ::Core::UI::Foundation::IConfigurableUIElement {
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

  // Grows in at the position; when grown, OnGrown. A show during a running cycle drops that
  // cycle's pending shrink and end, so the new warning stays its full time.
  void Show(const Engine::Vector3& position);
  // Waits displayTime, shrinks, deactivates the content, then runs `onEnd`.
  void Hide(std::function<void()> onEnd);

 protected:
  virtual void OnGrown() = 0;

 private:
  mutable Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
  bool InCycle() const;
  void StopCycle();

  Engine::Tweening::Tween growTween;
  Engine::Tweening::Tween delayedHide;
  Engine::Tweening::Tween shrinkTween;
};
