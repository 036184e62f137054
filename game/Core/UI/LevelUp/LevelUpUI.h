#pragma once
// The short level-up banner shown when choices are switched off: the new level in two texts and
// the hero's portrait. It fades in, stays for its display time of real time, and then asks its
// provider to hide it; it offers no control.
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::UI {

class LevelUpUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  static constexpr float kShowFadeTime = 0.3f;
  static constexpr float kHideFadeTime = 0.5f;

  // Raised when the hide fade ends.
  static inline Engine::Event<> OnHided;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Image> characterIcon;
  // Seconds of real time the banner stays before it asks to be hidden.
  float displayTime = 2.0f;
  // Both show the level number; the first is the background copy.
  Engine::Ptr<Engine::UI::Text> levelNumberTextBg;
  Engine::Ptr<Engine::UI::Text> levelNumberText;
  Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void Init(int level);
  void Show();
  // Fades out; at the end deactivates the content, raises OnHided and runs the callback. The
  // answer ends with the fade.
  Engine::Completion Hide(std::function<void()> animationEndCallback = {});
  // A more urgent popup took the screen: gone at once, without a callback.
  void Interrupted();
  bool IsShown() const;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void UpdateCharacterIcon();
  void StopTweens();
  mutable Engine::UI::RectTransform* myRectTransform = nullptr;
  Engine::Tweening::Tween displayTimer_;
};

}  // namespace Core::UI
