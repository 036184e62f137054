#pragma once
// A progress bar with a count ("3/5") that turns to its complete colour and shows a check mark
// when the count is full. Hiding shrinks the counter's parts first, then the bar.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Core/Interactions/DoShakePreset.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::UI {

class ProgressBarCounter : public ProgressBar {
 public:
  Engine::Ptr<Engine::UI::Text> counterText;
  // Composite format: {0} the value, {1} the maximum.
  std::string counterTextFormat = "{0}/{1}";
  Engine::Color counterCompleteColor{0.0f, 1.0f, 0.0f, 1.0f};
  // Shrunk together before the bar hides.
  std::vector<Engine::Ptr<Engine::Transform>> counterAnimatedParts;
  DoScalePreset<Engine::Tweening::Ease> hideAnimPreset{.scale = Engine::Vector3(0.0f), .duration = 0.2f};
  Core::Interactions::DoShakePreset shakeTextPreset{.strength = Engine::Vector3(0.2f), .duration = 0.3f};
  // Its scale is the check mark's start scale; its duration and easing drive the growth.
  DoScalePreset<Engine::Tweening::Ease> checkMarkScalePreset{.scale = Engine::Vector3(0.0f), .duration = 0.3f};
  bool isShowCheckmark = true;
  bool isChangeCounterColor = true;
  Engine::Ptr<Engine::UI::CanvasGroup> checkMarkUnderlay;
  Engine::Ptr<Engine::UI::Image> checkMark;

  void Awake() override;
  void OnDisable() override;

  // Stops a running hide, takes back the complete colour and check mark, scales the bar in and
  // sets the count without a punch.
  void Show(int value, int maxValue);
  void Show(const std::string& text);
  using ProgressBar::Show;
  void SetCounterText(int value, int maxValue, bool withShake);
  void SetCounterText(const std::string& text, bool withShake);
  void ResetProgress();
  void ApplyTextShake(bool apply);
  void ChangeCounterColor(const Engine::Color& color);
  void ShowCheckMark();
  void HideCheckMark();
  void Hide(bool withReset) override;

 private:
  void BeginShow();

  Engine::Tweening::Sequence hideSequence;
  Engine::Tweening::Tween shakeTextTween;
  Engine::Color defaultCounterColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Core::UI
