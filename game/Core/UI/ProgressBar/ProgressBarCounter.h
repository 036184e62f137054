#pragma once
// A progress bar with a count ("3/5") that turns to its complete colour and shows a check mark
// when the count is full. Hiding shrinks the counter first, then the bar.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::UI {

class ProgressBarCounter : public ProgressBar {
 public:
  Engine::Ptr<Engine::UI::Text> counterText;
  // Composite format over (value, maxValue).
  std::string counterFormat = "{0}/{1}";
  bool useCompleteColor = true;
  Engine::Color completeColor{0.0f, 1.0f, 0.0f, 1.0f};
  bool useCheckMark = true;
  Engine::Ptr<Engine::GameObject> checkMark;
  Engine::Vector3 shakePunch{0.2f};
  float shakeDuration = 0.3f;

  void Awake() override;

  // Empties the fill, takes back the complete colour and check mark of an earlier full count,
  // shows the bar and sets the text.
  void Show(int value, int maxValue);
  using ProgressBar::Show;
  void SetCounterText(int value, int maxValue, bool withShake);
  // Shrinks the counter text and check mark over `partsHideTime`, then hides the bar.
  void Hide(bool withReset) override;
  float partsHideTime = 0.2f;

 private:
  Engine::Color textColor_{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Vector3 textScale_{1.0f};
  Engine::Vector3 checkMarkScale_{1.0f};
  // The text's shrink (which then hides the bar) and the check mark's.
  Engine::Tweening::Tween partsHide_[2];
  void KillHide();
};

}  // namespace Core::UI
