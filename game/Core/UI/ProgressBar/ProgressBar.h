#pragma once
// A world-space bar over a machine or place: a filling bar with an icon, red warning overlays, a
// short pop-in text and an attention bounce. Its owner drives it entirely through these calls.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Localization/Core/LocalizationSetData.h"

namespace Core::UI {

class ProgressBar : public Engine::Behaviour {
 public:
  using Sprite = Engine::Rendering::Sprite;
  using Ease = Engine::Tweening::Ease;

  // The visible body: show and hide scale its transform and switch its object.
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Image> icon;
  Engine::Ptr<Engine::UI::Image> fillBar;
  Engine::Ptr<Engine::UI::Image> redLine;
  Engine::Ptr<Engine::UI::Image> redBar;
  Engine::Ptr<Engine::UI::Text> additionalText;
  std::string tagToUse;
  float showTime = 0.4f;
  Ease showCurve = Ease::OutBack;
  float hideTime = 0.4f;
  Ease hideCurve = Ease::InBack;
  Engine::Vector3 bounceScale{1.1f};
  float bounceTime = 0.3f;
  Ease bounceCurve = Ease::InOutSine;
  bool disableIconChange = false;
  float textScaleDuration = 0.3f;

  void Awake() override;

  virtual void Show();
  virtual void Hide(bool withReset);
  void HideImmediately();
  // Kills the running fill, then tweens the fill to `value` (0..1) over `time` seconds.
  void Fill(float time, float value);
  // Empties the fill at once; a running fill is left alone.
  void ResetFill();
  void SetIcon(std::shared_ptr<const Sprite> sprite);
  void ChangeToRedBar(bool apply);
  void ShowText(const std::string& text);
  // A localized text: its font and material are applied when they differ from the field's.
  void ShowText(const Core::Localization::LocalizationSetData& setData);
  void HideText();
  void StartBounce();
  void StopBounce();
  std::shared_ptr<const Engine::UI::FontAsset> GetTextFont() const;
  std::shared_ptr<Engine::UI::Material> GetTextMaterial() const;

  float FillAmount() const { return fillBar ? fillBar->fillAmount() : 0.0f; }
  bool IsShown() const { return content && content->gameObject()->activeSelf(); }
  bool IsRed() const;

 private:
  void PopInText();

  Engine::Tweening::Tween fillingTween_;
  Engine::Tweening::Tween showTween_;
  Engine::Tweening::Tween bounceTween_;
  Engine::Vector3 startScale_{1.0f};
  Engine::Vector3 additionalTextStartScale_{1.0f};
};

}  // namespace Core::UI
