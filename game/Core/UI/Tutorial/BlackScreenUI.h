#pragma once
// The full-screen black cover a tutorial puts over the start of a scene: opaque at once when
// shown, with the HUD hidden and its configuration in force; faded out when hidden, after which the
// HUD comes back.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::UI {

class BlackScreenUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  float fadeTime = 0.5f;
  Foundation::UIConfig config;

  ~BlackScreenUI() override { fadeTween.Kill(false); }
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void Show();
  // The callback runs once the fade has ended, in real time.
  void Hide(std::function<void()> onAnimationEndCallback);
  bool IsShowed() const { return isShowed; }

 private:
  bool isShowed = false;
  bool configured = false;
  Engine::Tweening::Tween fadeTween;
};

}  // namespace Core::UI
