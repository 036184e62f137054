#include "game/Core/UI/BusinessIncome/BusinessIncomeProgressBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/dotnet/Format.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Helpers/LoopAnimations/LoopPunchAnim.h"

namespace Core::UI::BusinessIncome {

void BusinessIncomeProgressBar::Initialize(::Core::Income::BusinessIncomeProgressData* progress, uint64_t cap) {
  progressData = progress;
  maxIncome = cap;
  UpdateView();
  if (progress && !income_) {
    incomeEvent_ = progress->OnIncomeValueChangedShared();
    income_ = incomeEvent_->Add([this](float) { UpdateView(); }, this);
  }
}

void BusinessIncomeProgressBar::Redraw(uint64_t cap) {
  maxIncome = cap;
  UpdateView();
}

void BusinessIncomeProgressBar::UpdateView() {
  const float income = progressData ? progressData->incomeValue : 0.0f;
  const uint64_t whole = income <= 0.0f ? 0u : static_cast<uint64_t>(std::floor(income));
  if (progressText) progressText->SetText(Engine::Format(progressTextFormat, whole, maxIncome));
  fill_.Kill(false);
  const float target = maxIncome == 0 ? 1.0f : income / static_cast<float>(maxIncome);
  if (customSlider) fill_ = ::Extensions::DoValue(*customSlider, target, 0.3f).SetEase(Engine::Tweening::Ease::OutQuart);
  const bool atMax = income >= static_cast<float>(maxIncome);
  // Effects change only when the bar crosses the cap.
  if (atMax != isMaxProgress) {
    if (progressArrows && (atMax || !progressArrows->activeSelf())) progressArrows->SetActive(!atMax);
    if (shinyEffect) shinyEffect->SetEnabled(atMax);
    if (loopPunchAnimation) loopPunchAnimation->SetEnabled(atMax);
  }
  isMaxProgress = atMax;
}

void BusinessIncomeProgressBar::OnDestroy() {
  if (incomeEvent_) incomeEvent_->Remove(income_);
  fill_.Complete();
}

}  // namespace Core::UI::BusinessIncome
