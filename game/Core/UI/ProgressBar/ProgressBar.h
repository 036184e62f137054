#pragma once
// A world-space bar over a machine or place: a filling bar with an icon, red warning overlays, a
// short pop-in text and an attention bounce. Its owner drives it entirely through these calls. A
// bar can also keep a percentage it raises in steps and saves under its own id.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Localization/Core/LocalizationSetData.h"

namespace Core::UI {

// The saved percentage, {"progressValue":N} under the bar's id: bars on one id share it.
struct ProgressSaveData {
  int32_t progressValue = 0;
  ENGINE_JSON_FIELDS(ProgressSaveData, progressValue)
};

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
  bool saveProgress = false;
  std::string progressBarID = "progressBarID";
  int32_t percentValue = 0;
  // 99, not 100: a stepped bar never shows itself done.
  int32_t maxPercentValue = 99;
  int32_t stepPercentValue = 5;
  float fillDuration = 0.5f;

  void Awake() override;
  void OnDisable() override;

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
  // Raises the percentage by one step (up to the cap), shows and fills it, and saves it when the
  // bar keeps its progress. Meant for a scene's control or animation event.
  void ShowTextAndFill();
  void StartBounce();
  void StopBounce();
  std::shared_ptr<const Engine::UI::FontAsset> GetTextFont() const;
  std::shared_ptr<Engine::UI::Material> GetTextMaterial() const;

  float FillAmount() const { return fillBar ? fillBar->fillAmount() : 0.0f; }
  bool IsShown() const { return content && content->gameObject()->activeSelf(); }
  bool IsRed() const;

 protected:
  // The start scales every bar records at wake-up.
  void RecordStartScales();

  Engine::Tweening::Tween fillingTween;
  Engine::Tweening::Tween showTween;
  Engine::Tweening::Tween bounceTween;
  Engine::Vector3 startScale{1.0f};
  Engine::Vector3 _additionalTextStartScale{1.0f};

 private:
  void PopInText();
  void ShowPercent();

  std::optional<ProgressSaveData> _progressSaveData;
};

}  // namespace Core::UI
