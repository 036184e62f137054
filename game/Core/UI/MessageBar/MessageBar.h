#pragma once
// A world-space message over a character or place: its content pops in with the current text and
// shrinks away again. Its owner drives it entirely through these calls.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Localization/Core/LocalizationSetData.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

class MessageBar : public Engine::Behaviour {
 public:
  using Ease = Engine::Tweening::Ease;

  // The bubble: show and hide scale its transform and switch it.
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Text> messageText;
  float showTime = 0.4f;
  Ease showCurve = Ease::OutBack;
  float hideTime = 0.4f;
  Ease hideCurve = Ease::InBack;
  Engine::Tweening::Tween showTween;
  // The content's scale when the bar was made: what a show grows to.
  Engine::Vector3 startScale{1.0f};

  void Awake() override;
  void OnDisable() override;
  // Fills content and text with the first such components below the bar when left empty.
  void OnValidate();

  // From zero to startScale; a running grow or shrink is completed first.
  virtual void Show();
  // The setter's text for the bar's own font and material, then Show.
  virtual void Show(Core::Localization::LocalizationTextSetter& textSetter);
  virtual void Show(const Core::Localization::LocalizationSetData& data);
  // To zero, then the content is switched off; a running grow is completed first.
  virtual void Hide();
  // Off at once; a running tween is left to finish.
  void HideImmediately();

  void SetMessageText(const std::string& text);
  std::shared_ptr<const Engine::UI::FontAsset> GetFont() const;
  std::shared_ptr<Engine::Rendering::Material> GetTextMaterial() const;

  bool IsShown() const { return content && content->gameObject()->activeSelf(); }
};
