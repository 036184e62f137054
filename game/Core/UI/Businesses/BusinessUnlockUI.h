#pragma once
// The business-unlocked banner: the business's title and icon, shown for its display time (real
// time), after which it asks its provider to hide it; it shrinks away when hidden.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Core::UI {

class BusinessUnlockUI : public Engine::Behaviour, public Providers::IUIElement {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  float displayTime = 2.5f;
  Engine::Ptr<Engine::UI::Text> businessName;
  Engine::Ptr<Engine::UI::Image> businessIcon;
  Engine::Vector3 hideScale{0.0f};
  float hideTime = 0.3f;
  Engine::Tweening::Ease hideCurve = Engine::Tweening::Ease::InBack;
  Foundation::UIConfig config;

  Engine::Ptr<::Core::Businesses::BusinessData> business;

  Engine::UI::RectTransform* RectTransform() const override;

  void Init(::Core::Businesses::BusinessData* data);
  void Show();
  // Shrinks away; onEnd runs when the banner is gone.
  void Hide(std::function<void()> onEnd);
  void Interrupt();
  bool IsShown() const;

 protected:
  void OnDestroy() override;

 private:
  mutable Engine::Ptr<Engine::UI::RectTransform> myRectTranform;
  Engine::Tweening::Tween displayTween;
  Engine::Tweening::Tween hideTween;
};

}  // namespace Core::UI
