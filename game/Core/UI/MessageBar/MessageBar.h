#pragma once
// A world-space message over a character or place: its content pops in with the current text and
// shrinks away again. Its owner drives it entirely through these calls.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::UI {

class MessageBar : public Engine::Behaviour {
 public:
  using Ease = Engine::Tweening::Ease;

  // The visible body: show and hide scale it and switch it.
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Text> messageText;
  float showTime = 0.4f;
  Ease showCurve = Ease::OutBack;
  float hideTime = 0.4f;
  Ease hideCurve = Ease::InBack;

  void Awake() override;

  // From zero to the content's authored scale.
  virtual void Show();
  // The setter's text in the bar's own font and material, then Show.
  virtual void Show(Core::Localization::LocalizationTextSetter& textSetter);
  // To zero, then the content is switched off.
  virtual void Hide();
  void HideImmediately();

  bool IsShown() const { return content && content->activeSelf(); }

 private:
  Engine::Tweening::Tween scaleTween_;
  Engine::Vector3 contentScale_{1.0f};
};

}  // namespace Core::UI
