#include "game/Core/UI/BusinessIncome/BusinessIncomeCollectButton.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/Helpers/LoopAnimations/LoopScaleAnim.h"

namespace Core::UI::BusinessIncome {

bool BusinessIncomeCollectButton::IsCollectPossible() const {
  return progressData && std::floor(progressData->incomeValue) >= 1.0f;
}

void BusinessIncomeCollectButton::Initialize(::Core::Income::BusinessIncomeProgressData* progress, bool unlocked) {
  progressData = progress;
  SetEnabled(unlocked && IsCollectPossible());
  if (button && !click_) click_ = button->onClick.AddListener([this] { OnClicked.Invoke(this); }, this);
  if (progress && !income_) {
    incomeEvent_ = progress->OnIncomeValueChangedShared();
    income_ = incomeEvent_->Add([this](float) { ProgressData_OnIncomeValueChanged(); }, this);
  }
}

void BusinessIncomeCollectButton::SetEnabled(bool enabled) {
  isEnabled = enabled;
  for (auto& o : enableOnLock)
    if (o) o->SetActive(!enabled);
  for (auto& o : enableOnUnlock)
    if (o) o->SetActive(enabled);
  if (loopScaleAnimation) {
    if (enabled) loopScaleAnimation->Play();
    else loopScaleAnimation->Stop();
  }
}

void BusinessIncomeCollectButton::ProgressData_OnIncomeValueChanged() {
  const bool possible = IsCollectPossible();
  if (possible && !isEnabled) SetEnabled(true);
  else if (!possible && isEnabled) SetEnabled(false);
}

void BusinessIncomeCollectButton::OnDestroy() {
  if (button) button->onClick.RemoveListener(click_);
  if (incomeEvent_) incomeEvent_->Remove(income_);
}

}  // namespace Core::UI::BusinessIncome
