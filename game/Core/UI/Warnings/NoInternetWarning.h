#pragma once
// The small "no internet" warning that pops where the tapped button is: grows in, stays a moment,
// shrinks away. It blocks nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

class NoInternetWarning : public Engine::Behaviour, public ::Core::UI::Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<Engine::Transform> content;
  float displayTime = 1.5f;
  float showTime = 0.25f;
  float hideTime = 0.25f;
  Engine::Tweening::Ease showCurve = Engine::Tweening::Ease::OutBack;
  Engine::Tweening::Ease hideCurve = Engine::Tweening::Ease::InBack;
  ::Core::UI::Foundation::UIConfig config;
  Engine::Vector3 defaultScale{1.0f};

  Engine::UI::RectTransform* RectTransform() const override;
  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }

  // Grows in at the position; when grown, asks its provider to hide it.
  void Show(const Engine::Vector3& position);
  // Waits, shrinks, deactivates the content, then runs the callback.
  void Hide(std::function<void()> onEnd);
};
