/*
 * Steps a quality level with two buttons and shows it on a bar. Init rebuilds the subscriptions
 * and the table of bar positions; after that Step picks a neighbouring level, SetQualitySettings
 * displays it, and the events tell the owner.
 */
#include "game/Core/UI/Settings/GraphicsSettingsUI.h"

#include <algorithm>

namespace Core::UI {

void GraphicsSettingsUI::Init(int qualityLevel, bool autoQualityEnabled) {
  Unsubscribe();
  if (leftButton) leftId_ = leftButton->onClick.AddListener([this] { Step(-1); }, this);
  if (rightButton) rightId_ = rightButton->onClick.AddListener([this] { Step(1); }, this);
  if (autoToggle) toggleId_ = autoToggle->onValueChanged.AddListener([this](bool on) { OnAutoSettingsChanged.Invoke(on); }, this);

  levelValues_.clear();
  // A levelCount below 1 is treated as one level, so the table is never empty after Init.
  const int count = std::max(1, levelCount);
  // Four levels give 0, 1/3, 2/3 and 1. A single level takes 1 directly, since the formula would
  // divide by zero.
  for (int i = 0; i < count; ++i)
    levelValues_.push_back(count == 1 ? 1.0f : static_cast<float>(i) / static_cast<float>(count - 1));

  SetQualitySettings(qualityLevel);
  if (autoToggle) autoToggle->SetIsOnWithoutNotify(autoQualityEnabled);
}

// Raises neither of this class's events, so Init can show a stored level without reporting it as a
// choice.
void GraphicsSettingsUI::SetQualitySettings(int qualityLevel) {
  const int last = std::max(0, static_cast<int>(levelValues_.size()) - 1);
  currentLevel_ = std::clamp(qualityLevel, 0, last);
  if (qualityBar && !levelValues_.empty()) qualityBar->SetValue(levelValues_[static_cast<size_t>(currentLevel_)]);
}

void GraphicsSettingsUI::Step(int delta) {
  const int last = std::max(0, static_cast<int>(levelValues_.size()) - 1);
  const int next = std::clamp(currentLevel_ + delta, 0, last);
  // A press at either end changes nothing, so it reports nothing and leaves auto as it was.
  if (next == currentLevel_) return;
  SetQualitySettings(next);
  OnQualitySettingsChanged.Invoke(currentLevel_);
  // A manual choice must not be overridden by the automatic logic.
  if (autoToggle) autoToggle->SetIsOnWithoutNotify(false);
  OnAutoSettingsChanged.Invoke(false);
}

void GraphicsSettingsUI::Unsubscribe() {
  if (leftButton && leftId_) leftButton->onClick.RemoveListener(leftId_);
  if (rightButton && rightId_) rightButton->onClick.RemoveListener(rightId_);
  if (autoToggle && toggleId_) autoToggle->onValueChanged.RemoveListener(toggleId_);
  leftId_ = rightId_ = toggleId_ = 0;
}

void GraphicsSettingsUI::OnDestroy() { Unsubscribe(); }

}  // namespace Core::UI
